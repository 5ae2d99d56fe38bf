// The page in Debian's Chromium, headless, as a student uses it, against karkas-cli: the
// example frame typed with the keyboard, the downloads byte for byte, the window's habits, the
// fitting to the browser's width, random frames through the page's press, and no network
// request after loading, from a static server and from a folder on disk.
// Usage: node page_test.mjs SITE_DIR KARKAS_CLI [--screenshot PNG]
import { chromium } from 'playwright-core';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';
import { ServeSite } from './serve_site.mjs';

const [siteArg, cliArg, ...rest] = process.argv.slice(2);
const site = resolve(siteArg);
const cli = resolve(cliArg);
const screenshot = rest[0] === '--screenshot' ? resolve(rest[1]) : null;
const scratch = mkdtempSync(join(tmpdir(), 'karkas-page-'));

// The boxes in focus order after Text1, Text2 and Command1, and the symbol karkas-cli names
// each number box by.
const symbols = { 3: 'Hu', 4: 'Iu', 5: 'bu', 6: 'Hl', 7: 'Il', 8: 'bl', 9: 'L', 10: 'Ig',
                  11: 'qr', 12: 'qs', 13: 'Fw', 14: 'qw', 15: 'Dmax', 16: 'Dmin', 17: 'T' };
const keyOf = box => box === 1 ? 'name' : box === 2 ? 'group' : symbols[box];

// texts[0..16] are Text1..Text17.
function ExampleTexts() {
  const values = { Hl: '10', Il: '8', bl: '1', Hu: '4', Iu: '2', bu: '0.5', L: '24', Ig: '5',
                   qr: '10', qs: '7', Fw: '10', qw: '2.5', Dmax: '100', Dmin: '40', T: '10' };
  const texts = ['Петров ПП', '3ПГ311'];
  for (let box = 3; box <= 17; ++box) texts.push(values[symbols[box]]);
  return texts;
}

// karkas-cli on the same texts in a fresh folder: its lines, exit status and files.
let runs = 0;
function RunCli(texts, extra = []) {
  const dir = join(scratch, String(++runs));
  const diagrams = extra.includes('--diagrams') ? join(dir, 'diagrams') : null;
  mkdirSync(diagrams || dir, { recursive: true });
  const args = ['--dir', dir, ...extra, ...(diagrams ? [diagrams] : [])];
  texts.forEach((t, i) => args.push(`--${keyOf(i + 1)}=${t}`));
  const r = spawnSync(cli, args, { encoding: 'utf8' });
  const errors = r.stderr.split('\n').filter(l => l !== '');
  const warning = errors.find(l => l.startsWith('Внимание: жесткие вставки')) || '';
  const notes = errors.filter(l => l !== warning);
  const files = {};
  for (const f of readdirSync(dir)) if (f !== 'diagrams') files[f] = readFileSync(join(dir, f));
  if (diagrams) for (const f of readdirSync(diagrams)) files[f] = readFileSync(join(diagrams, f));
  return { lines: r.stdout.split('\n').filter(l => l !== ''), status: r.status, files, warning,
           notes };
}

// What the page shows after a press, in karkas-cli's lines: Label25, the boxes the press
// rewrote (in karkas-cli's order), and the lines it drew on the surface.
async function PressAndRead(page, texts) {
  const surface = await page.textContent('#form1 .surface');
  // A click of the user's own: a browser lets a page download one file after another only
  // when each follows the user's action.
  await page.click('#Command1');
  return page.evaluate(([texts, surface]) => {
    const changed = [];
    for (let box = 1; box <= 17; ++box) {
      const now = document.getElementById('Text' + box).value;
      if (now !== texts[box - 1]) changed.push([box, now]);
    }
    return { lines: [document.getElementById('Label25').textContent], changed,
             drawn: document.querySelector('#form1 .surface').textContent.slice(surface.length) };
  }, [texts, surface]);
}

function PageLines(read) {
  const changed = read.changed.map(([box, text]) => [keyOf(box), text]);
  const order = ['name', 'group', 'Hl', 'Il', 'bl', 'Hu', 'Iu', 'bu', 'L', 'Ig', 'qr', 'qs', 'Fw', 'qw', 'Dmax', 'Dmin', 'T'];
  changed.sort((a, b) => order.indexOf(a[0]) - order.indexOf(b[0]));
  return [...read.lines, ...changed.map(([k, t]) => `${k}: ${t}`),
          ...read.drawn.split('\n').filter(l => l !== '')];
}

async function SetTexts(page, texts) {
  await page.evaluate(texts => {
    texts.forEach((t, i) => { document.getElementById('Text' + (i + 1)).value = t; });
  }, texts);
}

// Every file the page offers, as the blob its download is made from: Chromium lets a page
// start about ten downloads a second, and the random frames are pressed faster than that.
function RecordOffers() {
  const made = URL.createObjectURL;
  window.offered = [];
  URL.createObjectURL = function (blob) { window.offered.push(blob); return made.call(URL, blob); };
}
async function TakeOffers(page) {
  const offers = await page.evaluate(() => Promise.all(window.offered.splice(0).map(async b =>
    Array.from(new Uint8Array(await b.arrayBuffer())))));
  return offers.map(bytes => Buffer.from(bytes));
}

// A page of the site in a fresh browser context, with a record of every request it makes
// after its load, of its downloads and of its errors.
async function OpenPage(browser, url, width = 1920) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width, height: 1000 } });
  await context.addInitScript(RecordOffers);
  const page = await context.newPage();
  const late = [];
  let loaded = false;
  page.on('request', r => { if (loaded && !/^(blob|data):/.test(r.url())) late.push(r.url()); });
  const downloads = [];
  page.on('download', d => downloads.push(d));
  const errors = [];
  page.on('pageerror', e => errors.push(String(e)));
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('#form1[data-ready="true"]');
  loaded = true;
  return { context, page, late, downloads, errors };
}

async function Bytes(download) { return readFileSync(await download.path()); }

const failures = [];
async function Check(name, body) {
  try {
    await body();
    console.log(`ok   ${name}`);
  } catch (e) {
    failures.push(name);
    console.log(`FAIL ${name}\n${e.stack || e}`);
  }
}

const browser = await chromium.launch({ executablePath: process.env.KARKAS_CHROMIUM || '/usr/bin/chromium', headless: true });
const server = await ServeSite(site);
const httpUrl = `http://127.0.0.1:${server.address().port}/`;
const fileUrl = pathToFileURL(join(site, 'index.html')).href;

await Check('the example frame typed with the keyboard downloads karkas-cli\'s report, combinations, trace and diagrams', async () => {
  const { context, page, late, downloads, errors } = await OpenPage(browser, httpUrl);
  // The cursor starts in the name box with its placeholder selected: typing replaces it.
  const start = await page.evaluate(() => {
    const e = document.activeElement;
    return [e.id, e.selectionStart, e.selectionEnd, e.value.length];
  });
  assert.deepEqual(start, ['Text1', 0, start[3], start[3]]);
  const texts = ExampleTexts();
  await page.keyboard.type(texts[0]);
  await page.keyboard.press('Tab');
  await page.keyboard.type(texts[1]);
  await page.keyboard.press('Tab');  // Command1
  for (let box = 3; box <= 17; ++box) {
    await page.keyboard.press('Tab');
    await page.keyboard.type(texts[box - 1]);
  }
  const [report] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  const expected = RunCli(texts, ['--combinations', '--trace', '--diagrams']);
  const name = 'Статический расчет рамы Петров ПП гр 3ПГ311.txt';
  assert.equal(report.suggestedFilename(), name);
  assert.ok((await Bytes(report)).equals(expected.files[name]), 'the report differs');
  assert.equal(await page.textContent('#Label25'), expected.lines[0]);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Text17');
  assert.equal(expected.warning, '');
  assert.ok(await page.isHidden('#link-warning'));

  // Each page of the results offers its file; the diagrams are the sheets karkas-cli draws.
  for (const [tab, button, file] of [['Сочетания', '#page-combinations button.download', 'Расчетные сочетания Петров ПП гр 3ПГ311.txt'],
                                     ['Ход расчета', '#page-trace button.download', 'Ход расчета Петров ПП гр 3ПГ311.txt']]) {
    await page.click(`.tabs button:text-is("${tab}")`);
    const [d] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
    assert.equal(d.suggestedFilename(), file);
    assert.ok((await Bytes(d)).equals(expected.files[file]), `${file} differs`);
  }
  await page.click('.tabs button:text-is("Эпюры")');
  const cases = await page.$$eval('#diagram-case option', o => o.map(x => x.value));
  assert.equal(cases.length, 5);
  for (const value of cases) {
    await page.selectOption('#diagram-case', value);
    const [d] = await Promise.all([page.waitForEvent('download'), page.click('#diagram-download')]);
    assert.ok(d.suggestedFilename() in expected.files, d.suggestedFilename());
    assert.ok((await Bytes(d)).equals(expected.files[d.suggestedFilename()]), `${d.suggestedFilename()} differs`);
    const inline = await page.$eval('#diagram svg', s => s.outerHTML.length);
    assert.ok(inline > 1000);
  }
  // The diagram chosen shows its own part of the sheet: M, N and Q stand one under another.
  const views = [];
  for (let k = 0; k < 3; ++k) {
    await page.check(`#diagram-kinds input[value="${k}"]`);
    views.push(await page.$eval('#diagram svg', s => s.getAttribute('viewBox').split(' ').map(Number)));
  }
  assert.ok(views[0][1] < views[1][1] && views[1][1] < views[2][1], JSON.stringify(views));
  if (screenshot) {
    await page.click('.tabs button:text-is("Отчет")');
    await page.screenshot({ path: screenshot, fullPage: false });
  }
  assert.equal(downloads.length, 8);
  assert.deepEqual(late, []);
  assert.deepEqual(errors, []);
  await context.close();
});

await Check('«Сочетания» offers the windows\' choice of the code and gamma_f, and the file follows it', async () => {
  const { context, page, late, errors } = await OpenPage(browser, httpUrl);
  const texts = ExampleTexts();
  await SetTexts(page, texts);
  await Promise.all([page.waitForEvent('download'), page.click('#Command1')]);
  await page.click('.tabs button:text-is("Сочетания")');
  assert.deepEqual(await page.$$eval('#combinations-code option', o => o.map(x => x.textContent)),
                   ['СНиП 2.01.07-85', 'СП 20.13330.2016']);
  assert.equal(await page.inputValue('#combinations-factor'), '1.1');
  const file = 'Расчетные сочетания Петров ПП гр 3ПГ311.txt';
  const text = bytes => new TextDecoder('windows-1251').decode(bytes).replace(/\r\n/g, '\n');
  // The code and gamma_f chosen: the text and the download are karkas-cli's by them.
  await page.selectOption('#combinations-code', '1');
  await page.fill('#combinations-factor', '1.05');
  const sp20 = RunCli(texts, ['--combinations', '--code', 'sp20', '--roof-load-factor', '1.05']);
  assert.equal(await page.textContent('#page-combinations .file-text'), text(sp20.files[file]));
  assert.equal(await page.textContent('#combinations-status'), '');
  const [d] = await Promise.all([page.waitForEvent('download'),
                                 page.click('#page-combinations button.download')]);
  assert.ok((await Bytes(d)).equals(sp20.files[file]), 'the file by СП 20 and 1.05 differs');
  // A gamma_f written with a comma is refused as the windows refuse it: the text stays.
  await page.fill('#combinations-factor', '1,1');
  assert.match(await page.textContent('#combinations-status'), /^Текст не обновлен: /);
  assert.equal(await page.textContent('#page-combinations .file-text'), text(sp20.files[file]));
  assert.deepEqual(late, []);
  assert.deepEqual(errors, []);
  await context.close();
});

await Check('a refused press downloads nothing and keeps the results; the habits of the window', async () => {
  const { context, page, late, downloads } = await OpenPage(browser, fileUrl);
  const texts = ExampleTexts();
  await SetTexts(page, texts);
  await Promise.all([page.waitForEvent('download'), page.click('#Command1')]);
  const shownReport = await page.textContent('#page-report .file-text');

  // A decimal comma stops the press with the message naming the box, which keeps its text.
  const comma = [...texts];
  comma[12 - 1] = '7,5';
  await SetTexts(page, comma);
  await page.click('#Command1');
  const expected = RunCli(comma);
  assert.equal(expected.status, 1);
  assert.equal(await page.textContent('#Label25'), expected.lines[0]);
  assert.equal(await page.inputValue('#Text12'), '7,5');
  // The results stay, under a line that says they are an earlier press's.
  assert.ok(await page.isVisible('#old-results'));
  assert.equal(await page.textContent('#old-results'),
               'Показаны результаты предыдущего расчета (Статический расчет рамы Петров ПП гр ' +
               '3ПГ311.txt): последний расчет не выполнен — см. сообщение в окне');

  // An empty box gets «Нет значения»; a click into it selects the mark.
  const empty = [...texts];
  empty[6 - 1] = '';
  await SetTexts(page, empty);
  await page.focus('#Text6');
  await page.keyboard.press('Enter');
  assert.equal(await page.textContent('#Label25'), RunCli(empty).lines[0]);
  assert.equal(await page.inputValue('#Text6'), 'Нет значения');
  await page.click('#Text3');
  await page.click('#Text6');
  assert.deepEqual(await page.$eval('#Text6', e => [e.selectionStart, e.selectionEnd]), [0, 12]);
  // Tab into a box selects its text.
  await page.click('#Text4');
  await page.keyboard.press('Tab');
  assert.deepEqual(await page.$eval('#Text5', e => [document.activeElement.id, e.selectionStart, e.selectionEnd]),
                   ['Text5', 0, texts[4].length]);

  await page.waitForTimeout(500);
  assert.equal(downloads.length, 1, 'a refused press downloaded a file');
  assert.equal(await page.textContent('#page-report .file-text'), shownReport);

  // A case without a solution: «нет решения» is drawn on the form's surface.
  const stiff = [...texts];
  for (const [box, v] of [[7, '1e12'], [4, '1e12'], [10, '1e12'], [5, '0.999']]) stiff[box - 1] = v;
  await SetTexts(page, stiff);
  const [d] = await Promise.all([page.waitForEvent('download'), page.click('#Command1')]);
  const cli = RunCli(stiff);
  assert.ok(cli.lines.includes('нет решения'), 'the frame has no unsolvable case');
  assert.ok((await Bytes(d)).equals(cli.files[d.suggestedFilename()]));
  const drawn = (await page.textContent('#form1 .surface')).split('\n');
  assert.deepEqual(drawn, cli.lines.filter(l => l === 'нет решения'));

  // Moments of inertia in cm^4: the results carry karkas-cli's warning about the rigid links.
  const centimetres = [...texts];
  for (const [box, v] of [[7, '8e5'], [4, '2e5'], [10, '5e5']]) centimetres[box - 1] = v;
  await SetTexts(page, centimetres);
  await Promise.all([page.waitForEvent('download'), page.click('#Command1')]);
  const warned = RunCli(centimetres);
  assert.ok(warned.warning.length > 0, 'karkas-cli gave no warning');
  assert.equal(await page.textContent('#link-warning'), warned.warning);
  assert.ok(await page.isVisible('#link-warning'));

  // A letter O for a zero in the span and Dmin above Dmax: karkas-cli's notes above the results.
  const slipped = [...texts];
  for (const [box, v] of [[9, '24O'], [16, '140']]) slipped[box - 1] = v;
  await SetTexts(page, slipped);
  await Promise.all([page.waitForEvent('download'), page.click('#Command1')]);
  const noted = RunCli(slipped);
  assert.equal(noted.notes.length, 2, noted.notes.join('\n'));
  assert.equal(await page.innerText('#notes'), noted.notes.join('\n'));
  assert.ok(await page.isVisible('#notes'));
  await SetTexts(page, texts);
  await Promise.all([page.waitForEvent('download'), page.click('#Command1')]);
  assert.ok(await page.isHidden('#notes'));
  assert.ok(await page.isHidden('#old-results'));
  assert.deepEqual(late, []);
  await context.close();
});

await Check('Form1 is fitted to the browser\'s width by the window\'s rule', async () => {
  const sizes = [];
  for (const width of [1920, 1250, 360]) {
    const { context, page } = await OpenPage(browser, fileUrl, width);
    sizes.push(await page.evaluate(() => {
      const f = document.getElementById('form1');
      return { form: f.offsetWidth - 2, room: document.documentElement.clientWidth - 18,
               font: parseFloat(getComputedStyle(document.getElementById('Label3')).fontSize),
               scrolls: document.documentElement.scrollWidth > document.documentElement.clientWidth };
    }));
    await context.close();
  }
  // Drawn size where it fits (19692 twips, 13.8 pt); shrunk as a whole to the room; on a phone,
  // narrower than the smallest readable scale allows, one column in the room, not scrolled.
  assert.deepEqual([sizes[0].form, sizes[0].font.toFixed(2)], [1313, (13.8 * 96 / 72).toFixed(2)]);
  assert.ok(sizes[1].form <= sizes[1].room && sizes[1].form >= sizes[1].room - 1, JSON.stringify(sizes[1]));
  assert.ok(Math.abs(sizes[1].font / sizes[0].font - sizes[1].form / sizes[0].form) < 0.01);
  assert.ok(sizes[2].form <= sizes[2].room + 16, JSON.stringify(sizes[2]));
  assert.ok(!sizes[2].scrolls);
});

// A phone held upright: one column in the focus order with every caption above its box, no
// scrolling across at 360 to 430 CSS px, a decimal keyboard for the numbers, fingers' targets
// of 44 px, the press by a tap with the status line and the results brought into view, the
// diagram's labels no smaller than 12 px. The pictures docs/web-phone.png (after the press)
// and docs/web-phone-form.png (the form filled in) are taken here when KARKAS_PHONE_SHOT names
// the first.
const phone = 'on a phone the form is one column, tapped, and its results come into view';
await Check(phone, async () => {
  for (const width of [360, 390, 430]) {
    const context = await browser.newContext({
      acceptDownloads: true, viewport: { width, height: 844 }, deviceScaleFactor: 3,
      isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await page.goto(fileUrl, { waitUntil: 'load' });
    await page.waitForSelector('#form1[data-ready="true"]');
    const form = await page.evaluate(() => {
      const place = id => document.getElementById(id).getBoundingClientRect();
      const order = ['Text1', 'Text2', 'Command1'];
      for (let i = 3; i <= 17; ++i) order.push('Text' + i);
      const captions = { Text1: 'Label1', Text2: 'Label2', Text9: 'Label10', Text10: 'Label11' };
      for (let i = 3; i <= 8; ++i) captions['Text' + i] = 'Label' + (i + 1);
      for (let i = 11; i <= 17; ++i) captions['Text' + i] = 'Label' + (i + 1);
      const targets = [...document.querySelectorAll('#form1 input, #form1 button, #form1 summary')]
        .map(e => [e.id || e.tagName, e.getBoundingClientRect().height]);
      return {
        scrolls: document.documentElement.scrollWidth > window.innerWidth,
        tops: order.map(id => place(id).top),
        captionsAbove: Object.entries(captions).every(([box, label]) =>
          place(label).bottom <= place(box).top + 1 && place(box).top - place(label).bottom < 40),
        decimal: order.slice(3).every(id => document.getElementById(id).inputMode === 'decimal'),
        small: targets.filter(([, h]) => h < 44),
        folded: !document.querySelector('#form1 details').open && document
          .querySelector('#form1 details').contains(document.getElementById('Label20')),
      };
    });
    assert.ok(!form.scrolls, `${width}: the page scrolls across`);
    assert.deepEqual(form.tops, [...form.tops].sort((a, b) => a - b),
                     `${width}: not in the focus order`);
    assert.ok(form.captionsAbove, `${width}: a caption is not above its box`);
    assert.ok(form.decimal, `${width}: a number box asks for the letters' keyboard`);
    assert.deepEqual(form.small, [], `${width}: targets under 44 px`);
    assert.ok(form.folded, `${width}: the instructions are not folded`);
    if (width !== 390) {
      await context.close();
      continue;
    }
    // The keyboard, showing, makes the page shorter: the box keeps the focus.
    await page.tap('#Text5');
    await page.setViewportSize({ width, height: 480 });
    await page.waitForTimeout(100);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Text5');
    await page.setViewportSize({ width, height: 844 });
    const texts = ExampleTexts();
    for (let i = 0; i < texts.length; ++i) await page.fill(`#Text${i + 1}`, texts[i]);
    if (process.env.KARKAS_PHONE_SHOT) {
      await page.evaluate(() => window.scrollTo(0, 0));
      await page.screenshot({ path: process.env.KARKAS_PHONE_SHOT.replace(/\.png$/, '-form.png') });
    }
    const [report] = await Promise.all([page.waitForEvent('download'), page.tap('#Command1')]);
    assert.ok((await Bytes(report)).equals(RunCli(texts).files[report.suggestedFilename()]));
    await page.waitForTimeout(300);
    const shown = await page.evaluate(() => {
      const r = document.getElementById('results').getBoundingClientRect();
      return { top: r.top, status: document.getElementById('results-status').textContent,
               label25: document.getElementById('Label25').textContent,
               scrolls: document.documentElement.scrollWidth > window.innerWidth };
    });
    assert.ok(shown.top > -1 && shown.top < 100, JSON.stringify(shown));
    assert.equal(shown.status, shown.label25);
    assert.ok(shown.label25.startsWith('Расчет успешно выполнен'));
    assert.ok(!shown.scrolls, 'the results scroll the page across');
    if (process.env.KARKAS_PHONE_SHOT)
      await page.screenshot({ path: process.env.KARKAS_PHONE_SHOT });
    await page.tap('.tabs button[data-page="diagrams"]');
    const labels = await page.evaluate(() => {
      const svg = document.querySelector('#diagram svg');
      const [, y, w, h] = svg.getAttribute('viewBox').split(' ').map(Number);
      const scale = svg.getBoundingClientRect().width / w;
      const sizes = [...svg.querySelectorAll('text')]
        .filter(t => Number(t.getAttribute('y')) >= y && Number(t.getAttribute('y')) <= y + h)
        .map(t => Number(t.getAttribute('font-size')) * scale);
      return { smallest: Math.min(...sizes), count: sizes.length,
               scrolls: document.documentElement.scrollWidth > window.innerWidth };
    });
    assert.ok(labels.count > 8 && labels.smallest >= 12 - 1e-9, JSON.stringify(labels));
    assert.ok(!labels.scrolls, 'the diagram scrolls the page across');
    console.log('     on a phone 390 px wide: the smallest diagram label ' +
                `${labels.smallest.toFixed(1)} px`);
    await context.close();
  }
});

// Random frames: mostly well-formed numbers of every size, with now and then what students
// type by mistake (an empty box, a zero, a comma, a word, a number beyond the doubles), and
// names and groups with placeholders, a refused character and letters outside the code page.
function Random(seed) {
  let s = seed >>> 0;
  return () => { s = (s * 1664525 + 1013904223) >>> 0; return s / 4294967296; };
}
function RandomFrame(random) {
  const pick = list => list[Math.floor(random() * list.length)];
  const number = () => {
    const r = random();
    if (r < 0.003) return '';
    if (r < 0.005) return '0';
    if (r < 0.007) return '2,5';
    if (r < 0.009) return 'abc';
    if (r < 0.011) return '1e400';
    if (r < 0.014) return '1e200';
    const digits = String(1 + Math.floor(random() * 9999));
    const point = Math.floor(random() * (digits.length + 1));
    let t = digits.slice(0, point) + (point < digits.length ? '.' + digits.slice(point) : '');
    if (t.startsWith('.')) t = '0' + t;
    if (random() < 0.05) t += 'e' + (Math.floor(random() * 7) - 3);
    if (random() < 0.05) t = '-' + t;
    return t;
  };
  const texts = [pick(['Петров ПП', 'Смирнова А.В.', 'Сидоров', 'Łukasz 李', 'Ёлкин', 'Петров ПП',
                       'Кузнецов К.К.', 'Орлова', 'ИИванов ИИ', 'Иванов/ИИ', '']),
                 pick(['3ПГ311', 'ПГС-31', '311', '3ПГ311', 'ПГС-32', '2ПГ', '3ПГ310', 'гр?'])];
  for (let box = 3; box <= 17; ++box) texts.push(number());
  return texts;
}

await Check('the footer names the version and the commit karkas-cli names', async () => {
  const { context, page, errors } = await OpenPage(browser, fileUrl);
  const cliVersion = spawnSync(cli, ['--version'], { encoding: 'utf8' }).stdout.trim();
  assert.match(cliVersion, /^karkas-cli \d+\.\d+\.\d+ \(коммит /);
  assert.equal(await page.textContent('footer#version'), cliVersion.replace(/^karkas-cli /, 'karkas '));
  assert.ok(await page.isVisible('footer#version'));
  assert.deepEqual(errors, []);
  await context.close();
});

await Check('300 random frames through the page\'s press give karkas-cli\'s reports and lines', async () => {
  const { context, page, late, errors } = await OpenPage(browser, fileUrl);
  const random = Random(1226);
  const outcomes = {};
  for (let n = 0; n < 300; ++n) {
    const texts = RandomFrame(random);
    const expected = RunCli(texts);
    outcomes[expected.status] = (outcomes[expected.status] || 0) + 1;
    await SetTexts(page, texts);
    const read = await PressAndRead(page, texts);
    assert.deepEqual(PageLines(read), expected.lines, JSON.stringify(texts));
    const offers = await TakeOffers(page);
    if (expected.status === 0) {
      assert.equal(offers.length, 1, JSON.stringify(texts));
      assert.ok(offers[0].equals(Object.values(expected.files)[0]), JSON.stringify(texts));
    } else {
      assert.equal(offers.length, 0, `a refused press offered a file: ${JSON.stringify(texts)}`);
    }
  }
  assert.ok(outcomes[0] > 120 && outcomes[1] > 30 && outcomes[3] > 10, JSON.stringify(outcomes));
  assert.deepEqual(late, []);
  assert.deepEqual(errors, []);
  console.log(`     karkas-cli exit statuses: ${JSON.stringify(outcomes)}`);
  await context.close();
});

await Check('the page\'s link opens the student\'s guide, whole and readable on a phone', async () => {
  for (const [url, width] of [[httpUrl, 1920], [fileUrl, 390]]) {
    const { context, page, errors } = await OpenPage(browser, url, width);
    const link = page.locator('#student-guide');
    assert.equal(await link.textContent(), 'Руководство студента');
    // The form's own controls stay Form1's: the link stands outside it.
    assert.equal(await page.locator('#form1 #student-guide').count(), 0);
    if (width < 500) {
      const box = await link.boundingBox();
      assert.ok(box.height >= 44, `the link is ${box.height} px high on a phone, not a finger's 44`);
    }
    const [guide] = await Promise.all([context.waitForEvent('page'), link.click()]);
    await guide.waitForLoadState('load');
    assert.equal(await guide.title(), 'Руководство студента');
    const state = await guide.evaluate(() => ({
      heading: document.querySelector('h1').textContent,
      pictures: [...document.images].map(i => i.complete && i.naturalWidth > 0),
      anchors: [...document.querySelectorAll('a[href^="#"]')]
        .filter(a => !document.getElementById(decodeURIComponent(a.hash.slice(1))))
        .map(a => a.hash),
      wider: document.documentElement.scrollWidth - innerWidth,
    }));
    assert.equal(state.heading, 'Руководство студента');
    assert.ok(state.pictures.length >= 4 && state.pictures.every(Boolean), JSON.stringify(state.pictures));
    assert.deepEqual(state.anchors, [], 'links to headings the guide does not have');
    assert.ok(state.wider <= 0, `the guide scrolls sideways by ${state.wider} px at ${width} px`);
    // Its links lead on to the method and back to headings of this guide.
    await guide.click('a[href="method.html"]');
    await guide.waitForLoadState('load');
    assert.equal(await guide.title(), 'Метод расчета');
    assert.deepEqual(errors, []);
    await context.close();
  }
});

await browser.close();
server.close();
rmSync(scratch, { recursive: true, force: true });
if (failures.length) {
  console.log(`${failures.length} failed`);
  process.exit(1);
}
