// What is pasted or dropped goes to the library as bytes; g's output and G's line for them
// come back. Everything runs here, in the page, without a server.
'use strict';

const zeftaPage = (() => {
  const $ = (id) => document.getElementById(id);
  // A browser lays out a megabyte in a text box, or in one block, for seconds: a paste longer
  // than this is held beside the box, and the result is shown in blocks of lines that are laid
  // out only as they scroll into view.
  const longestBoxedPaste = 1 << 16;
  const blockSize = 1 << 14;
  const outOfMemory = -6;  // ZEFTA_ERROR_MEMORY

  let library = null;
  let source = { bytes: new Uint8Array(0), name: '-' };  // what is shown converted
  let shown = new Uint8Array(0);                          // g's output for it
  let shownText = '';

  // A string in the module's memory, freed by the caller; 0 where there is no room.
  function cString(text) {
    const size = library.lengthBytesUTF8(text) + 1;
    const at = library._malloc(size);
    if (at) library.stringToUTF8(text, at, size);
    return at;
  }

  // g's output and G's line for bytes, with the coding and the order named or "judge", and the
  // escapes of Hebrew undone where asked.
  function recover(bytes, coding = 'judge', order = 'judge', name = '-', unescape = false) {
    const places = [];
    try {
      const data = library._malloc(Math.max(bytes.length, 1));
      places.push(data, ...[coding, order, name].map(cString));
      if (places.includes(0)) return failed(outOfMemory);
      library.HEAPU8.set(bytes, data);
      const [codingAt, orderAt, nameAt] = places.slice(1);
      const status = library._zefta_page_recover(data, bytes.length, codingAt, orderAt, unescape ? 1 : 0, nameAt);
      const at = library._zefta_page_output();
      return {
        status,
        statusText: library.UTF8ToString(library._zefta_status_text(status)),
        output: library.HEAPU8.slice(at, at + library._zefta_page_output_size()),
        line: library.UTF8ToString(library._zefta_page_line()),
      };
    } finally {
      places.filter((at) => at).forEach((at) => library._free(at));
    }
  }

  function failed(status) {
    return { status, statusText: library.UTF8ToString(library._zefta_status_text(status)), output: new Uint8Array(0), line: '' };
  }

  // Blocks of whole lines, the last line feed of each ending it, so that they read as one text.
  function showText(text) {
    const blocks = [];
    for (let start = 0; start < text.length;) {
      const feed = text.indexOf('\n', start + blockSize);
      const end = feed < 0 ? text.length : feed + 1;
      const block = document.createElement('div');
      block.textContent = text.slice(start, end);
      blocks.push(block);
      start = end;
    }
    $('result').replaceChildren(...blocks);
  }

  function show() {
    if (!library) return;
    let line = '';
    shown = new Uint8Array(0);
    if (source.bytes.length > 0 || source.name !== '-') {
      try {
        const r = recover(source.bytes, $('coding').value, $('order').value, source.name, $('unescape').checked);
        if (r.status >= 0) shown = r.output;
        line = r.status < 0 ? 'zefta: ' + r.statusText : r.line.replace(/\n$/, '');
      } catch (error) {  // the module stopped, as where its memory could not grow
        line = 'zefta: ' + error.message;
      }
    }
    shownText = new TextDecoder().decode(shown);
    showText(shownText);
    $('judgement').textContent = line;
  }

  // A file's bytes as they are, whatever their coding.
  function showBytes(bytes, name, told = `${name}: ${bytes.length} bytes`) {
    source = { bytes, name };
    $('paste').value = '';
    $('source').textContent = told;
    show();
  }

  async function showFile(file) {
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      showBytes(new Uint8Array(0), '-', '');
      $('judgement').textContent = `Can't read file ${file.name}`;
      return;
    }
    showBytes(bytes, file.name);
  }

  // The clipboard's text is UTF-8 by the time the page has it.
  function showBoxed() {
    source = { bytes: new TextEncoder().encode($('paste').value), name: '-' };
    $('source').textContent = '';
    show();
  }

  // Line ends as the box would hold them, so that a long paste converts as a short one does.
  function paste(e) {
    const text = e.clipboardData.getData('text/plain');
    const box = $('paste');
    if (box.value.length + text.length <= longestBoxedPaste) return;
    e.preventDefault();
    const whole = box.value.slice(0, box.selectionStart) + text + box.value.slice(box.selectionEnd);
    const bytes = new TextEncoder().encode(whole.replace(/\r\n?/g, '\n'));
    showBytes(bytes, '-', `pasted: ${bytes.length} bytes, too long to show in the box`);
  }

  async function copy() {
    try {
      await navigator.clipboard.writeText(shownText);
    } catch {
      // a page opened from a folder may not reach the clipboard's API
      const spare = document.createElement('textarea');
      spare.value = shownText;
      document.body.append(spare);
      spare.select();
      document.execCommand('copy');
      spare.remove();
    }
  }

  const page = {
    recover,
    showBytes,
    pending: Promise.resolve(),  // the file being read, if one is
    output: () => shown,
  };

  $('paste').addEventListener('input', showBoxed);
  $('paste').addEventListener('paste', paste);
  $('coding').addEventListener('change', show);
  $('order').addEventListener('change', show);
  $('unescape').addEventListener('change', show);
  $('copy').addEventListener('click', copy);
  // Emptied once read, so that the same file chosen again is read again.
  $('file').addEventListener('change', () => {
    if ($('file').files.length) page.pending = showFile($('file').files[0]).then(() => { $('file').value = ''; });
  });
  // Files only: text dragged into the box is typed there as usual.
  const carriesFile = (e) => e.dataTransfer.types.includes('Files');
  const hint = $('drop-hint');
  document.addEventListener('dragover', (e) => {
    if (!carriesFile(e)) return;
    e.preventDefault();
    hint.classList.add('over');
  });
  document.addEventListener('dragleave', () => hint.classList.remove('over'));
  document.addEventListener('drop', (e) => {
    if (!carriesFile(e)) return;
    e.preventDefault();
    hint.classList.remove('over');
    if (e.dataTransfer.files.length) page.pending = showFile(e.dataTransfer.files[0]);
  });

  page.ready = createZeftaModule().then((module) => {
    library = module;
    $('judgement').textContent = '';
    show();
  }, (error) => {
    $('judgement').textContent = 'zefta: the library did not start: ' + error;
    throw error;
  });
  return page;
})();
