// Figures, never a pass or fail: what the page costs against a bare page with the same controls
// and no WebAssembly, in the same run and the same browser. For each, in a fresh browser context
// (nothing cached): the bytes of every file the page loads, as sent plain and gzipped (-9), and the
// time from the start of navigation to the first computed result (the worked example's slope in
// Edit5, entered as soon as the page is ready). The median of several alternating runs.
//
// Usage: node bench/web/page_load.mjs [PAGE_DIR] [RUNS]
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { pageDir, startBrowser, startServer } from '../../tests/web/harness.mjs';

const page = resolve(process.argv[2] ?? pageDir);
const runs = Number(process.argv[3] ?? 7);

// The bare page: the same document and stylesheet, its one script the bare one.
const bare = mkdtempSync(join(tmpdir(), 'liquidlimit-bare-'));
cpSync(page, bare, { recursive: true });
rmSync(join(bare, 'core'), { recursive: true });
writeFileSync(join(bare, 'index.html'), readFileSync(join(page, 'index.html'), 'utf8')
    .replace('src="main.mjs"', 'src="bare.mjs"').replace(/<link rel="manifest"[^>]*>/, ''));
cpSync(fileURLToPath(new URL('bare.mjs', import.meta.url)), join(bare, 'bare.mjs'));

// Runs in the page before its own scripts: once the page says it is ready, the worked example is
// put into the inputs and the focus into Edit5; the time is read when Edit5 holds a result.
const enterOnReady = () => {
    new MutationObserver((_, observer) => {
        if (!document.documentElement?.hasAttribute('data-ready')) {
            return;
        }
        observer.disconnect();
        const values = { Edit1: '50', Edit2: '10', Edit3: '40', Edit4: '100' };
        for (const [id, text] of Object.entries(values)) {
            document.getElementById(id).value = text;
        }
        document.getElementById('Edit1').focus();
        document.getElementById('Edit5').focus();
        window.firstResult = { at: performance.now(), text: document.getElementById('Edit5').value };
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
};

async function measure(browser, url, dir) {
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    const files = new Set();
    tab.on('response', (response) => files.add(new URL(response.url()).pathname));
    await tab.evaluateOnNewDocument(enterOnReady);
    await tab.goto(url, { waitUntil: 'load' });
    await tab.waitForFunction(() => window.firstResult !== undefined);
    const result = await tab.evaluate(() => window.firstResult);
    await context.close();
    let plain = 0;
    let gzip = 0;
    for (const path of files) {
        const body = readFileSync(join(dir, path.endsWith('/') ? `${path}index.html` : path));
        plain += body.length;
        gzip += gzipSync(body, { level: 9 }).length;
    }
    return { ms: result.at, text: result.text, plain, gzip };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const servers = { page: await startServer(page), bare: await startServer(bare) };
const chromium = await startBrowser();
try {
    const figures = { page: [], bare: [] };
    for (let i = 0; i < runs; i += 1) {
        for (const name of ['page', 'bare']) {
            figures[name].push(await measure(chromium.browser, servers[name].url, name === 'page' ? page : bare));
        }
    }
    const row = (name) => {
        const f = figures[name];
        return { ms: median(f.map((x) => x.ms)), plain: f[0].plain, gzip: f[0].gzip, text: f[0].text };
    };
    const [p, b] = [row('page'), row('bare')];
    console.log(`web page bench (${runs} runs each, medians): first result ${p.ms.toFixed(1)} ms ` +
        `("${p.text}"), bare page ${b.ms.toFixed(1)} ms ("${b.text}"), ratio ${(p.ms / b.ms).toFixed(2)}`);
    console.log(`web page bench: ${(p.gzip / 1024).toFixed(1)} KB gzipped (${(p.plain / 1024).toFixed(1)} KB plain), ` +
        `bare page ${(b.gzip / 1024).toFixed(1)} KB gzipped (${(b.plain / 1024).toFixed(1)} KB plain), ` +
        `ratio ${(p.gzip / b.gzip).toFixed(2)}`);
} finally {
    await chromium.stop();
    await servers.page.stop();
    await servers.bare.stop();
    rmSync(bare, { recursive: true, force: true });
}
