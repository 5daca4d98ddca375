// What is pasted or dropped goes to the library as bytes; g's output and G's line for them
// come back. Everything runs here, in the page, without a server.
'use strict';

const zeftaPage = (() => {
  const $ = (id) => document.getElementById(id);
  let library = null;
  let source = { bytes: new Uint8Array(0), name: '-' };  // what is shown converted
  let shown = new Uint8Array(0);                          // g's output for it

  // A string in the module's memory, freed by the caller.
  function cString(text) {
    const size = library.lengthBytesUTF8(text) + 1;
    const at = library._malloc(size);
    library.stringToUTF8(text, at, size);
    return at;
  }

  // g's output and G's line for bytes, with the coding and the order named or "judge".
  function recover(bytes, coding = 'judge', order = 'judge', name = '-') {
    const data = library._malloc(Math.max(bytes.length, 1));
    library.HEAPU8.set(bytes, data);
    const names = [coding, order, name].map(cString);
    const status = library._zefta_page_recover(data, bytes.length, ...names);
    [data, ...names].forEach((at) => library._free(at));
    const at = library._zefta_page_output();
    return {
      status,
      statusText: library.UTF8ToString(library._zefta_status_text(status)),
      output: library.HEAPU8.slice(at, at + library._zefta_page_output_size()),
      line: library.UTF8ToString(library._zefta_page_line()),
    };
  }

  function show() {
    if (!library) return;
    if (source.bytes.length === 0 && source.name === '-') {
      shown = new Uint8Array(0);
      $('result').textContent = '';
      $('judgement').textContent = '';
      return;
    }
    const r = recover(source.bytes, $('coding').value, $('order').value, source.name);
    shown = r.status < 0 ? new Uint8Array(0) : r.output;
    $('result').textContent = new TextDecoder().decode(shown);
    $('judgement').textContent = r.status < 0 ? 'zefta: ' + r.statusText : r.line.replace(/\n$/, '');
  }

  // A file's bytes as they are, whatever their coding.
  function showBytes(bytes, name) {
    source = { bytes, name };
    $('paste').value = '';
    $('source').textContent = `${name}: ${bytes.length} bytes`;
    show();
  }

  async function showFile(file) {
    showBytes(new Uint8Array(await file.arrayBuffer()), file.name);
  }

  // The clipboard's text is UTF-8 by the time the page has it.
  function showPasted() {
    source = { bytes: new TextEncoder().encode($('paste').value), name: '-' };
    $('source').textContent = '';
    show();
  }

  async function copy() {
    const text = $('result').textContent;
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      // a page opened from a folder may not reach the clipboard's API
      const spare = document.createElement('textarea');
      spare.value = text;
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

  $('paste').addEventListener('input', showPasted);
  $('coding').addEventListener('change', show);
  $('order').addEventListener('change', show);
  $('copy').addEventListener('click', copy);
  $('file').addEventListener('change', () => {
    if ($('file').files.length) page.pending = showFile($('file').files[0]);
  });
  const hint = $('drop-hint');
  // Files only: text dragged into the box is typed there as usual.
  const carriesFile = (e) => e.dataTransfer.types.includes('Files');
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
