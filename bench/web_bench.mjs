// The page's figures: the site's size, its first load and a press in Debian's Chromium,
// headless. Served with cross-origin isolation, so performance.now() resolves to 5 µs.
// Usage: node bench/web_bench.mjs SITE_DIR (playwright-core from tests/web/node_modules)
import { createRequire } from 'node:module';
import { readFileSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { ServeSite } from '../tests/web/serve_site.mjs';

const require = createRequire(resolve('tests/web/package.json'));
const { chromium } = require('playwright-core');
const site = resolve(process.argv[2]);
const median = v => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// What a press needs loaded: the site without the guides, which open only from their link.
const guides = new Set(['student.html', 'teacher.html', 'method.html']);
const pageFiles = readdirSync(site).filter(f => !guides.has(f));
let raw = 0, gzipped = 0;
for (const f of pageFiles) {
  const bytes = readFileSync(join(site, f));
  raw += bytes.length;
  gzipped += gzipSync(bytes, { level: 9 }).length;
}
console.log(`page: ${pageFiles.length} files, ${(raw / 1024).toFixed(1)} KiB, gzipped ${(gzipped / 1024).toFixed(1)} KiB (guides apart)`);

const server = await ServeSite(site, { 'Cross-Origin-Opener-Policy': 'same-origin',
                                       'Cross-Origin-Embedder-Policy': 'require-corp' });
const url = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({ executablePath: process.env.KARKAS_CHROMIUM || '/usr/bin/chromium', headless: true });
// The moment the form stands ready, taken inside the page from the start of its navigation.
const watchReady = () => {
  new MutationObserver((changes, observer) => {
    const form = document.getElementById('form1');
    if (form && form.dataset.ready === 'true') { window.readyAt = performance.now(); observer.disconnect(); }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
};
for (const [where, address] of [['static server', url], ['file://', pathToFileURL(join(site, 'index.html')).href]]) {
  const loads = [];
  for (let i = 0; i < 15; ++i) {
    const context = await browser.newContext();
    await context.addInitScript(watchReady);
    const page = await context.newPage();
    await page.goto(address);
    await page.waitForFunction(() => window.readyAt !== undefined);
    if (i > 0) loads.push(await page.evaluate(() => window.readyAt));  // the first warms the disk cache
    await context.close();
  }
  console.log(`first load until Form1 is ready (${where}, fresh context, median of ${loads.length}): ${median(loads).toFixed(1)} ms`);
}

const context = await browser.newContext({ acceptDownloads: true });
const page = await context.newPage();
await page.goto(url);
await page.waitForSelector('#form1[data-ready="true"]');
const figures = await page.evaluate(async () => {
  const texts = ['Петров ПП', '3ПГ311', '4', '2', '0.5', '10', '8', '1', '24', '5', '10', '7', '10', '2.5', '100', '40', '10'];
  // A module of its own, the page's script keeps its instance to itself.
  const m = await LoadKarkas();
  const encoded = new TextEncoder().encode(texts.join('\0') + '\0');
  const block = m._malloc(encoded.length);
  m.HEAPU8.set(encoded, block);
  const module = [];
  for (let i = 0; i < 1000; ++i) {
    const t0 = performance.now();
    JSON.parse(m.UTF8ToString(m._karkas_press(block, encoded.length)));
    module.push(performance.now() - t0);
  }
  texts.forEach((t, i) => { document.getElementById('Text' + (i + 1)).value = t; });
  const click = [];
  for (let i = 0; i < 300; ++i) {
    const t0 = performance.now();
    document.getElementById('Command1').click();
    click.push(performance.now() - t0);
  }
  return { isolated: crossOriginIsolated, module, click };
});
const m = figures.module, c = figures.click;
console.log(`timer of 5 µs (cross-origin isolated): ${figures.isolated}`);
console.log(`a press in the module (the run writing its report into the memory file system, the report read back, the answer in JSON), median of ${m.length}: ${(median(m) * 1000).toFixed(0)} µs`);
console.log(`a click of Command1 (that press, the boxes, the results shown, the report's download), median of ${c.length}: ${(median(c) * 1000).toFixed(0)} µs`);
await browser.close();
server.close();
