// SPDX-License-Identifier: GPL-3.0-or-later
// Opens pairs of pages in headless Chromium, a FRAMESET page and the HTML5 page
// of the same layout, and checks that the k-th IFRAME of the second has the
// rectangle of the k-th FRAME of the first, within the frameset's border width.
//   node html5_rects.mjs FRAMESET.HTM PAGE.html [FRAMESET.HTM PAGE.html ...]
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const width = 800;
const height = 600;
// The border Chromium draws between two frames of a frameset.
const border = 6;

async function rects(page, file, selector) {
    await page.goto(pathToFileURL(file).href);
    return page.$$eval(selector, elements => elements.map(e => {
        const r = e.getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
    }));
}

const files = process.argv.slice(2);
const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run'],
});
let failures = 0;
try {
    const page = await browser.newPage({ viewport: { width, height } });
    for (let i = 0; i + 1 < files.length; i += 2) {
        const frames = await rects(page, files[i], 'frame');
        const iframes = await rects(page, files[i + 1], 'iframe');
        console.log(`${files[i + 1]}: ${frames.length} frames, ${iframes.length} iframes`);
        if (frames.length === 0 || frames.length !== iframes.length) {
            console.log('  MISMATCH in the number of frames');
            failures++;
            continue;
        }
        frames.forEach((f, k) => {
            const a = iframes[k];
            const off = Math.max(Math.abs(a.x - f.x), Math.abs(a.y - f.y),
                                 Math.abs(a.x + a.width - f.x - f.width),
                                 Math.abs(a.y + a.height - f.y - f.height));
            const line = `  frame ${k + 1}: ${JSON.stringify(f)} iframe ${JSON.stringify(a)}`;
            if (!(off <= border)) {
                console.log('MISMATCH' + line);
                failures++;
            } else {
                console.log(line);
            }
        });
    }
} finally {
    await browser.close();
}
process.exit(failures ? 1 : 0);
