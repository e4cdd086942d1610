// PNG reading and picture comparison for the browser test (8-bit RGB or RGBA, not interlaced:
// what Chromium and the game's screenshots write).
import zlib from 'node:zlib';

export function decodePng(buf) {
  if (buf.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG file');
  let at = 8, width = 0, height = 0, type = 0;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), kind = buf.toString('ascii', at + 4, at + 8), body = buf.subarray(at + 8, at + 8 + len);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4); type = body[9];
      if (body[8] !== 8 || (type !== 2 && type !== 6) || body[12] !== 0) throw new Error('PNG of an unread kind');
    } else if (kind === 'IDAT') idat.push(body);
    at += 12 + len;
  }
  const channels = type === 6 ? 4 : 3, stride = width * channels;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const px = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? px[y * stride + i - channels] : 0, b = y > 0 ? px[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? px[(y - 1) * stride + i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      px[y * stride + i] = v & 255;
    }
  }
  return { width, height, channels, px };
}

// Share of pixels that differ clearly (a channel by more than 32 of 255) and the RMSE
// (0..1) of the colour channels, leaving out the rectangles of `skip` ({x0, y0, x1, y1}).
export function comparePictures(a, b, skip) {
  if (a.width !== b.width || a.height !== b.height) throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  let pixels = 0, differingPixels = 0, sum = 0;
  for (let y = 0; y < a.height; y++)
    for (let x = 0; x < a.width; x++) {
      if (skip.some((r) => x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1)) continue;
      pixels++;
      let worst = 0;
      for (let k = 0; k < 3; k++) {
        const d = a.px[(y * a.width + x) * a.channels + k] - b.px[(y * b.width + x) * b.channels + k];
        sum += (d / 255) ** 2;
        worst = Math.max(worst, Math.abs(d));
      }
      if (worst > 32) differingPixels++;
    }
  return { pixels, differingPixels, differing: differingPixels / pixels, rmse: Math.sqrt(sum / (pixels * 3)) };
}
