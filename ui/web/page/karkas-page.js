// Form1 in the browser. The module (karkas.js) holds the window's table, the fitting rule and
// the press; this script only builds the controls from the table, hands the press the boxes'
// texts and shows what came back. Nothing leaves the page: the files are offered as downloads
// made in memory.
'use strict';

(function () {
  const root = document.getElementById('form1');
  const results = document.getElementById('results');
  let karkas = null;   // the WebAssembly module
  let layout = null;   // Form1 at the scale of the browser's width
  const elements = []; // the controls, in the table's order
  const boxes = [];    // Text1..Text17 at indices 1..17
  let label25 = null;
  let surface = null;
  let fold = null;     // on a phone, the instructions under their heading
  let inColumn = null; // the layout the controls stand in now
  let tabbing = false; // the focus moves by the keyboard
  let shown = null;    // the last press that wrote a report: its report's name, then its results
  let filled = {};     // the results pages filled for it: each is made when first shown
  const decoder = new TextDecoder('windows-1251');

  function Text(pointer) { return karkas.UTF8ToString(pointer); }

  // The smallest diagram label a phone shows, in CSS pixels.
  const PhoneLabelPixels = 12;

  // The room across the page: the form shrinks to it by the window's own rule.
  function AvailableWidth() {
    return Math.max(1, document.documentElement.clientWidth - 18);
  }

  function FitLayout() {
    layout = JSON.parse(Text(karkas._karkas_form1(AvailableWidth())));
  }

  // On a phone the controls stand in one column (the style sheet's .column), in the order the
  // module gives, the instructions folded; the window's places and fonts are not used.
  function PlaceInColumn() {
    root.style.width = root.style.height = surface.style.font = '';
    elements.forEach(function (e) {
      e.style.left = e.style.top = e.style.width = e.style.height = e.style.fontSize = '';
    });
    const byName = {};
    elements.forEach(function (e) { byName[e.id] = e; });
    layout.columnOrder.forEach(function (name) {
      root.appendChild(byName[name]);
      if (name === 'Label3') root.appendChild(fold);
      if (name === 'Label25') root.appendChild(surface);
    });
    layout.folded.forEach(function (name) { fold.appendChild(byName[name]); });
  }

  // The table's faces, weights and colours, in either layout.
  function Dress() {
    layout.controls.forEach(function (c, i) {
      const e = elements[i];
      e.style.fontFamily = c.font;
      e.style.fontWeight = c.bold ? 'bold' : 'normal';
      e.style.fontStyle = c.italic ? 'italic' : 'normal';
      if (c.colour) e.style.color = c.colour;
    });
  }

  // The controls move only when the layout changes: a move takes the focus from a box, and a
  // phone's keyboard, showing, resizes the page.
  function Place() {
    if (inColumn !== layout.column) {
      inColumn = layout.column;
      Dress();
      root.classList.toggle('column', inColumn);
      document.body.classList.toggle('phone', inColumn);
      if (inColumn) {
        PlaceInColumn();
      } else {
        // The table's order is the focus order.
        fold.remove();
        root.appendChild(surface);
        elements.forEach(function (e) { root.appendChild(e); });
      }
    }
    if (inColumn) return;
    root.style.width = layout.width + 'px';
    root.style.height = layout.height + 'px';
    surface.style.font = layout.surfacePixels + 'px ' + layout.surfaceFont;
    layout.controls.forEach(function (c, i) {
      const e = elements[i];
      e.style.left = c.left + 'px';
      e.style.top = c.top + 'px';
      e.style.width = c.width + 'px';
      e.style.height = c.height + 'px';
      e.style.fontSize = c.fontPixels + 'px';
    });
  }

  function MakeControl(c) {
    let e;
    if (c.kind === 'box') {
      e = document.createElement('input');
      e.type = 'text';
      e.value = layout.texts[c.box - 1];
      e.autocomplete = 'off';
      e.spellcheck = false;
      // The number boxes ask a phone for its keyboard of digits and a point.
      if (c.box >= 3) e.inputMode = 'decimal';
      boxes[c.box] = e;
      e.addEventListener('keydown', function (event) {
        // Enter in any box presses the button, the cursor staying in the box.
        if (event.key === 'Enter') {
          event.preventDefault();
          Press();
        }
      });
      // Tabbing into a box selects its text; a click into «Нет значения» selects it too, so
      // typing replaces the mark.
      e.addEventListener('focus', function () { if (tabbing) e.select(); });
      e.addEventListener('click', function () { if (e.value === layout.noValue) e.select(); });
    } else if (c.kind === 'button') {
      e = document.createElement('button');
      e.type = 'button';
      e.textContent = c.caption;
      e.addEventListener('click', Press);
    } else {
      e = document.createElement('div');
      e.className = 'label';
      e.textContent = c.caption;
      if (c.name === 'Label25') label25 = e;
    }
    e.id = c.name;
    if (c.centred) e.classList.add('centred');
    if (c.wraps) e.classList.add('wraps');
    return e;
  }

  function Build() {
    FitLayout();
    surface = document.createElement('div');
    surface.className = 'surface';
    root.appendChild(surface);
    fold = document.createElement('details');
    fold.className = 'fold';
    const heading = document.createElement('summary');
    heading.textContent = layout.foldHeading;
    fold.appendChild(heading);
    layout.controls.forEach(function (c) {
      const e = MakeControl(c);
      elements.push(e);
      root.appendChild(e);
    });
    Place();
    document.addEventListener('keydown', function (event) { if (event.key === 'Tab') tabbing = true; }, true);
    document.addEventListener('mousedown', function () { tabbing = false; }, true);
    window.addEventListener('resize', function () { FitLayout(); Place(); });
    // The cursor starts in the name box with the placeholder selected: typing replaces it.
    boxes[1].focus();
    boxes[1].select();
    root.dataset.ready = 'true';
  }

  // The seventeen texts, each ended by a NUL, in the module's memory for one call.
  function Press() {
    const encoder = new TextEncoder();
    const parts = [];
    let size = 0;
    for (let i = 1; i < boxes.length; ++i) {
      const bytes = encoder.encode(boxes[i].value);
      parts.push(bytes);
      size += bytes.length + 1;
    }
    const block = karkas._malloc(size);
    let at = block;
    parts.forEach(function (bytes) {
      karkas.HEAPU8.set(bytes, at);
      karkas.HEAPU8[at + bytes.length] = 0;
      at += bytes.length + 1;
    });
    const answer = JSON.parse(Text(karkas._karkas_press(block, size)));
    karkas._free(block);

    // Only boxes the press rewrote are set, so the others keep their cursor.
    answer.rewritten.forEach(function (box) { boxes[box[0]].value = box[1]; });
    label25.textContent = answer.label25;
    if (answer.surface) surface.textContent = answer.surface.join('\n');
    document.getElementById('results-status').textContent = answer.label25;
    // A press that wrote nothing leaves the results of the last one that did, saying so.
    const old = document.getElementById('old-results');
    old.textContent = answer.oldResults;
    old.hidden = answer.oldResults === '';
    if (answer.end !== 'written') {
      BringIntoView();
      return;
    }
    shown = { report: answer.report, results: null };
    const warning = document.getElementById('link-warning');
    warning.textContent = answer.linkWarning;
    warning.hidden = answer.linkWarning === '';
    const notes = document.getElementById('notes');
    notes.textContent = answer.notes.join('\n');
    notes.hidden = answer.notes.length === 0;
    ShowResults();
    BringIntoView();
    Download(0, 'report');
  }

  // On a phone the results stand far under the button: after a press the page goes to them,
  // the status line repeated above them, or to Label25 while there are none.
  function BringIntoView() {
    if (!layout.column) return;
    if (results.hidden) label25.scrollIntoView({ block: 'center' });
    else results.scrollIntoView({ block: 'start' });
  }

  // The pages beyond the report, described by the module when first asked for.
  function Results() {
    if (!shown.results) shown.results = JSON.parse(Text(karkas._karkas_results()));
    return shown.results;
  }

  // The file a page offers: the report, or the one its description names.
  function FileName(file, page) {
    return file === 0 ? shown.report : Results()[page].name;
  }

  function Offer(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  }

  // The report (0), the combinations (1) or the trace (2): the bytes karkas-cli writes.
  function FileBytes(file) {
    const at = karkas._karkas_file_data(file);
    return karkas.HEAPU8.slice(at, at + karkas._karkas_file_size(file));
  }

  function Download(file, page) {
    Offer(FileName(file, page), new Blob([FileBytes(file)], { type: 'application/octet-stream' }));
  }

  // A file's page: its name and its text as a reader sees it. The report's is decoded here
  // from its bytes, the module's description holds the others'.
  function ShowFile(page, name, text) {
    const p = document.getElementById('page-' + page);
    p.querySelector('.file-name').textContent = name;
    p.querySelector('.file-text').textContent = text;
  }

  function FillDiagrams() {
    const select = document.getElementById('diagram-case');
    const chosen = select.value;
    select.textContent = '';
    Results().cases.forEach(function (c, i) { select.add(new Option(c.title, String(i))); });
    if (chosen !== '') select.value = chosen;
    const kinds = document.getElementById('diagram-kinds');
    if (!kinds.firstChild)
      Results().kinds.forEach(function (caption, k) {
        const label = document.createElement('label');
        const radio = document.createElement('input');
        radio.type = 'radio';
        radio.name = 'diagram-kind';
        radio.value = String(k);
        radio.checked = k === 0;
        radio.addEventListener('change', ShowDiagram);
        label.append(radio, ' ' + caption);
        kinds.appendChild(label);
      });
    ShowDiagram();
  }

  // «Сочетания» with the choice the windows' page offers: the code and gamma_f, as kept
  // between presses.
  function FillRules() {
    const rules = Results().rules;
    const select = document.getElementById('combinations-code');
    if (!select.firstChild)
      rules.codes.forEach(function (name, i) { select.add(new Option(name, String(i))); });
    select.value = String(rules.code);
    document.getElementById('combinations-factor').value = rules.factor;
  }

  // A change of either: the page's text by the rules taken, and why gamma_f was not taken.
  function ChooseRules() {
    const answer = JSON.parse(karkas.ccall('karkas_choose_rules', 'string', ['number', 'string'], [
      Number(document.getElementById('combinations-code').value),
      document.getElementById('combinations-factor').value]));
    document.getElementById('combinations-status').textContent = answer.status;
    if (!answer.combinations) return;
    Results().combinations = answer.combinations;
    ShowFile('combinations', answer.combinations.name, answer.combinations.text);
  }

  function FillPage(name) {
    if (!shown || filled[name]) return;
    filled[name] = true;
    if (name === 'report') ShowFile(name, shown.report, decoder.decode(FileBytes(0)).replace(/\r\n/g, '\n'));
    else if (name === 'diagrams') FillDiagrams();
    else ShowFile(name, Results()[name].name, Results()[name].text);
    if (name === 'combinations') FillRules();
  }

  function ShowDiagram() {
    const index = Number(document.getElementById('diagram-case').value);
    const checked = document.querySelector('#diagram-kinds input:checked');
    const kind = checked ? Number(checked.value) : 0;
    const box = document.getElementById('diagram');
    box.innerHTML = Text(karkas._karkas_diagram_svg(index));
    const svg = box.querySelector('svg');
    const view = Text(karkas._karkas_diagram_view(index, kind));
    svg.setAttribute('viewBox', view);
    const [width, height] = view.split(' ').slice(2).map(Number);
    // The width of the page, and on a phone no less than keeps the smallest label 12 CSS px
    // high: the drawing then scrolls across in its own box.
    let scale = 1;
    if (layout.column) {
      const y = Number(view.split(' ')[1]);
      let smallest = Infinity;
      svg.querySelectorAll('text').forEach(function (t) {
        const at = Number(t.getAttribute('y'));
        if (at >= y && at <= y + height)
          smallest = Math.min(smallest, Number(t.getAttribute('font-size')));
      });
      const readable = isFinite(smallest) ? PhoneLabelPixels / smallest : 1;
      scale = Math.max(box.clientWidth / width, readable);
    }
    // Whole pixels up, so that no label ends a hair below its size.
    svg.setAttribute('width', String(Math.ceil(width * scale)));
    svg.setAttribute('height', String(Math.ceil(height * scale)));
  }

  function ShowResults() {
    filled = {};
    results.hidden = false;
    FillPage(document.querySelector('.tabs button[aria-selected="true"]').dataset.page);
  }

  function ShowPage(name) {
    document.querySelectorAll('.tabs button').forEach(function (tab) {
      tab.setAttribute('aria-selected', String(tab.dataset.page === name));
    });
    document.querySelectorAll('.page').forEach(function (p) { p.hidden = p.id !== 'page-' + name; });
    FillPage(name);
  }

  document.querySelectorAll('.tabs button').forEach(function (tab) {
    tab.addEventListener('click', function () { ShowPage(tab.dataset.page); });
  });
  document.querySelectorAll('button.download').forEach(function (b) {
    b.addEventListener('click', function () {
      Download(Number(b.dataset.file), b.closest('.page').id.slice('page-'.length));
    });
  });
  document.getElementById('diagram-case').addEventListener('change', ShowDiagram);
  document.getElementById('combinations-code').addEventListener('change', ChooseRules);
  document.getElementById('combinations-factor').addEventListener('input', ChooseRules);
  document.getElementById('diagram-download').addEventListener('click', function () {
    const index = Number(document.getElementById('diagram-case').value);
    Offer(Results().cases[index].name,
          new Blob([Text(karkas._karkas_diagram_svg(index))], { type: 'image/svg+xml' }));
  });

  LoadKarkas().then(function (module) {
    karkas = module;
    document.getElementById('version').textContent = 'karkas ' + Text(karkas._karkas_version());
    Build();
  });
})();
