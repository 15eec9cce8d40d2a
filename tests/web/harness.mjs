// What every web test starts and ends: a static server on the built page and Debian's Chromium,
// each its own process, on a free port, ended by PID. Chromium is kept off the network: no
// background requests, and every host name but the test's own resolves to nothing.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

export const pageDir = resolve(process.env.LL_WEB_DIR ?? fileURLToPath(new URL('../../build/web', import.meta.url)));

function chromium() {
    if (process.env.LL_CHROMIUM) {
        return process.env.LL_CHROMIUM;
    }
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'],
        { encoding: 'utf8' }).trim();
}

// python3's server on port 0 takes a free port and says which once it listens.
export async function startServer(dir = pageDir) {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
        { stdio: ['ignore', 'pipe', 'ignore'] });
    const port = await new Promise((done, fail) => {
        server.once('exit', (code) => fail(new Error(`http.server ended with ${code}`)));
        createInterface({ input: server.stdout }).on('line', (line) => {
            const listening = /port (\d+)/.exec(line);
            if (listening) {
                done(Number(listening[1]));
            }
        });
    });
    return {
        url: `http://127.0.0.1:${port}/`,
        async stop() {
            if (server.exitCode === null && server.signalCode === null) {
                const ended = new Promise((done) => server.once('exit', done));
                process.kill(server.pid, 'SIGTERM');
                await ended;
            }
        },
    };
}

export async function startBrowser({ language = 'en-US', extraArgs = [] } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'liquidlimit-web-'));
    const args = [
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--no-first-run', '--disable-quic', '--disable-features=Translate,MediaRouter',
        '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
        `--accept-lang=${language}`, `--lang=${language}`,
        ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
        ...extraArgs,
    ];
    const browser = await puppeteer.launch({
        executablePath: chromium(), headless: true, userDataDir: profile, args,
        env: { ...process.env, LANGUAGE: language.replace('-', '_') },
    });
    const pid = browser.process().pid;
    return {
        browser,
        async stop() {
            await browser.close().catch(() => {});
            try {
                process.kill(pid, 'SIGKILL');
            } catch {
                // Already ended, as it should be.
            }
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A tab on the page, failing the test on any script error or refused request (the page's
// Content-Security-Policy among them).
export async function openPage(browser, url, { viewport = { width: 800, height: 700 } } = {}) {
    const page = await browser.newPage();
    page.problems = [];
    page.on('pageerror', (error) => page.problems.push(String(error)));
    page.on('console', (message) => {
        if (message.type() === 'error') {
            page.problems.push(message.text());
        }
    });
    await page.setViewport(viewport);
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    return page;
}

export const value = (page, id) => page.$eval(`#${id}`, (field) => field.value);
// A switch of views is whole once the view going has left the accessibility tree too.
export const viewShown = (page, view) => page.waitForSelector(`html[data-view="${view}"]`);
export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
export const setValues = (page, values) => page.evaluate((entries) => {
    for (const [id, text] of Object.entries(entries)) {
        document.getElementById(id).value = text;
    }
}, values);

// The error box's state as a person meets it: whether it is up, and the text it shows.
export const errorBox = (page) => page.evaluate(() => {
    const box = document.getElementById('ErrorBox');
    return { open: box.open && box.matches(':modal'), text: document.getElementById('ErrorText').textContent };
});
