// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser checks share: headless Chromium as the set-up starts it, the
// rectangles of a page's elements, and how far two rectangles lie apart.
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

export const width = 800;
export const height = 600;
// The border Chromium draws between two frames of a frameset.
export const border = 6;

export function launch() {
    return chromium.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run'],
    });
}

export async function rects(page, file, selector) {
    await page.goto(pathToFileURL(file).href);
    return page.$$eval(selector, elements => elements.map(e => {
        const r = e.getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
    }));
}

// The largest distance between corresponding edges.
export function offBy(a, b) {
    return Math.max(Math.abs(a.x - b.x), Math.abs(a.y - b.y),
                    Math.abs(a.x + a.width - b.x - b.width),
                    Math.abs(a.y + a.height - b.y - b.height));
}

// Prints a line for each rectangle beside the one expected of it (marked when
// they lie further apart than the frameset's border) and counts the marked.
export function compareRects(expected, actual, describe) {
    let mismatches = 0;
    expected.forEach((e, k) => {
        const a = actual[k] || {};
        const line = describe(k, e, a);
        if (!(offBy(a, e) <= border)) {
            console.log('MISMATCH ' + line);
            mismatches++;
        } else {
            console.log(line);
        }
    });
    return mismatches;
}
