// SPDX-License-Identifier: GPL-3.0-or-later
// Opens pairs of pages in headless Chromium, a FRAMESET page and the HTML5 page
// of the same layout, and checks that the k-th IFRAME of the second has the
// rectangle of the k-th FRAME of the first, within the frameset's border width.
//   node html5_rects.mjs FRAMESET.HTM PAGE.html [FRAMESET.HTM PAGE.html ...]
import { compareRects, height, launch, rects, width } from './browserrects.mjs';

const files = process.argv.slice(2);
const browser = await launch();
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
        failures += compareRects(frames, iframes, (k, f, a) =>
            `  frame ${k + 1}: ${JSON.stringify(f)} iframe ${JSON.stringify(a)}`);
    }
} finally {
    await browser.close();
}
process.exit(failures ? 1 : 0);
