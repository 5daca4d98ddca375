// The options that name g's coding and order: -f CODING, --from=CODING, --order=ORDER.
#pragma once

#include "convert/guess/named_kind.h"

namespace zefta {

// How many words from argv[at] on make one such option: 1, or 2 where the name is the next
// word; 0 where argv[at] is another option. A name it does not know fails the run.
int take_kind_option(int argc, char** argv, int at, named_kind& named);

}  // namespace zefta
