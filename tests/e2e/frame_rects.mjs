// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a preview file in headless Chromium and checks that every frame's
// rectangle is the share of the window that the FRAMESET percentages give it,
// within the width of the borders between frames.
//   node frame_rects.mjs HTMLFile.HTM
import { readFileSync } from 'node:fs';
import { compareRects, height, launch, rects, width } from './browserrects.mjs';

const file = process.argv[2];

// The nesting of the mark-up: framesets with their percentages, frames as leaves.
function parse(markup) {
    const tags = [...markup.matchAll(/<(\/?)(FRAMESET|FRAME)\b([^>]*)>/gi)];
    let i = 0;
    function node() {
        const [, , name, attributes] = tags[i++];
        if (name.toUpperCase() === 'FRAME')
            return { frame: true };
        const m = attributes.match(/(COLS|ROWS)="([^"]*)"/i);
        const set = { across: m[1].toUpperCase() === 'COLS', shares: m[2].split(',').map(parseFloat),
                      children: [] };
        while (tags[i][1] !== '/')
            set.children.push(node());
        ++i;
        return set;
    }
    return node();
}

// The expected rectangle of each frame, in document order.
function layOut(node, rect, out) {
    if (node.frame) {
        out.push(rect);
        return out;
    }
    // Percentages that do not add up to 100 are scaled to the whole.
    const total = node.shares.reduce((a, b) => a + b, 0);
    let start = node.across ? rect.x : rect.y;
    node.children.forEach((child, k) => {
        const size = (node.across ? rect.width : rect.height) * node.shares[k] / total;
        layOut(child, node.across ? { x: start, y: rect.y, width: size, height: rect.height }
                                  : { x: rect.x, y: start, width: rect.width, height: size }, out);
        start += size;
    });
    return out;
}

const expected = layOut(parse(readFileSync(file, 'latin1')), { x: 0, y: 0, width, height }, []);

const browser = await launch();
let failures = 0;
try {
    const page = await browser.newPage({ viewport: { width, height } });
    const actual = await rects(page, file, 'frame');
    if (actual.length !== expected.length) {
        console.log(`expected ${expected.length} frames, the browser shows ${actual.length}`);
        failures++;
    }
    failures += compareRects(expected, actual, (k, e, a) =>
        `frame ${k + 1}: expected ${JSON.stringify(e)}, got ${JSON.stringify(a)}`);
} finally {
    await browser.close();
}
process.exit(failures ? 1 : 0);
