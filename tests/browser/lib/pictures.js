// Offline stand-ins for the pictures generated code points at. The sample
// addresses live on the marketplace's servers, which a test never reaches:
// every http(s) picture is answered with a drawing of our own, sized from
// the markup that asks for it.

function hash(text) {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 16777619);
  }
  return h >>> 0;
}

function attr(tag, name) {
  const m = new RegExp(`\\b${name}\\s*=\\s*["']?([^"'\\s>]+)`, 'i').exec(tag);
  return m ? m[1] : '';
}

// A length in pixels from a tag's inline style ("width:630px"), else 0.
function styleLength(tag, name) {
  const style = /\bstyle\s*=\s*"([^"]*)"/i.exec(tag);
  const m = style && new RegExp(`(?:^|;)\\s*${name}\\s*:\\s*(\\d+)(?:px)?\\s*(?:;|$)`, 'i').exec(style[1]);
  return m ? Number(m[1]) : 0;
}

// Reads <img> tags: their own width and height (attributes, else inline
// style), and whether they sit in a prev / next arrow. A picture used at
// several sizes (a slide and its thumbnail) is drawn at the largest. A
// lazily loaded picture is known by its data-ks-lazyload address.
export function pictureHints(html) {
  const hints = new Map();
  const re = /<img\b[^>]*>/gi;
  let m;
  while ((m = re.exec(html))) {
    const tag = m[0];
    const src = attr(tag, 'data-ks-lazyload') || attr(tag, 'src');
    if (!/^https?:/i.test(src)) continue;
    const before = html.slice(Math.max(0, m.index - 200), m.index);
    const arrow = /class="[^"]*\bprev\b[^"]*"[^<]*$/.test(before) ? 'left'
      : /class="[^"]*\bnext\b[^"]*"[^<]*$/.test(before) ? 'right' : null;
    const hint = {
      width: parseInt(attr(tag, 'width'), 10) || styleLength(tag, 'width') || null,
      height: parseInt(attr(tag, 'height'), 10) || styleLength(tag, 'height') || null,
      arrow,
    };
    const seen = hints.get(src);
    if (!seen || (hint.width || 0) * (hint.height || 0) > (seen.width || 0) * (seen.height || 0)) hints.set(src, hint);
  }
  return hints;
}

const PALETTE = [
  ['#e9e4da', '#c9bda8', '#8a7b64'],
  ['#dfe7ea', '#a9bfc7', '#5d7882'],
  ['#ebe2e6', '#c9b0bb', '#7e5d6c'],
  ['#e4e9de', '#b6c3a4', '#67775a'],
  ['#e6e3ee', '#b7b1cc', '#635b80'],
];

function arrowSvg(direction) {
  const path = direction === 'left' ? 'M30 22 L16 45 L30 68' : 'M18 22 L32 45 L18 68';
  return `<svg xmlns="http://www.w3.org/2000/svg" width="48" height="90" viewBox="0 0 48 90">`
    + `<rect width="48" height="90" rx="6" fill="#000" fill-opacity="0.35"/>`
    + `<path d="${path}" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/></svg>`;
}

function pictureSvg(url, width, height) {
  const [light, mid, dark] = PALETTE[hash(url) % PALETTE.length];
  const name = decodeURIComponent(url.split(/[?#]/)[0].split('/').pop() || 'picture')
    .replace(/[<>&"]/g, '');
  const r = Math.round(Math.min(width, height) * 0.42);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}" preserveAspectRatio="none">`
    + `<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${light}"/><stop offset="1" stop-color="${mid}"/></linearGradient></defs>`
    + `<rect width="${width}" height="${height}" fill="url(#g)"/>`
    + `<circle cx="${Math.round(width * 0.72)}" cy="${Math.round(height * 0.45)}" r="${r}" fill="#fff" fill-opacity="0.28"/>`
    + `<circle cx="${Math.round(width * 0.22)}" cy="${Math.round(height * 0.9)}" r="${Math.round(r * 0.7)}" fill="#fff" fill-opacity="0.18"/>`
    + `<text x="50%" y="50%" text-anchor="middle" dominant-baseline="middle" fill="${dark}" `
    + `font-family="sans-serif" font-size="${Math.max(12, Math.round(height / 18))}" letter-spacing="2">`
    + `${name} \u00b7 ${width}\u00d7${height}</text></svg>`;
}

// A PNG in these modules lays over another picture (the links layer of a
// grid, a shade, a hover picture): drawn see-through, a light veil with a
// dashed edge and its label, so what lies beneath still shows.
function overlaySvg(url, width, height) {
  const name = decodeURIComponent(url.split(/[?#]/)[0].split('/').pop() || 'picture')
    .replace(/[<>&"]/g, '');
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}" preserveAspectRatio="none">`
    + `<rect x="1" y="1" width="${width - 2}" height="${height - 2}" fill="#fff" fill-opacity="0.22" `
    + `stroke="#fff" stroke-opacity="0.8" stroke-width="2" stroke-dasharray="8 6"/>`
    + `<text x="50%" y="85%" text-anchor="middle" dominant-baseline="middle" fill="#333" fill-opacity="0.75" `
    + `font-family="sans-serif" font-size="${Math.max(12, Math.round(height / 22))}">${name} \u00b7 ${width}\u00d7${height}</text></svg>`;
}

// The chat service's online-status picture: a 16 x 16 icon.
const CHAT_STATUS = /\/(?:real)?online\.aw(?:[?#]|$)/;

function chatStatusSvg() {
  return '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">'
    + '<circle cx="8" cy="8" r="7.5" fill="#3aa757"/>'
    + '<path d="M4 5.5h8v4.5h-4l-2.5 2v-2h-1.5z" fill="#fff"/></svg>';
}

// A page picture as an SVG text. Its size: the <img> tag's, else a size
// written in the file name ("poster-1920x500.jpg"), else 1920 x 500 for a
// picture and 1920 x 1080 for a background. Shown at another size, it is
// stretched to fill its box as a photo would be. A chat status picture is
// its icon.
export function pictureFor(url, hint) {
  if (hint && hint.arrow) return arrowSvg(hint.arrow);
  if (CHAT_STATUS.test(url.split('#')[0]) && !(hint && (hint.width || hint.height))) return chatStatusSvg();
  const named = /(\d{2,4})[x\u00d7*](\d{2,4})[^/]*$/i.exec(url.split(/[?#]/)[0]);
  const width = (hint && hint.width) || (named && Number(named[1])) || 1920;
  const height = (hint && hint.height) || (named && Number(named[2])) || (hint ? 500 : 1080);
  return /\.png$/i.test(url.split(/[?#]/)[0]) ? overlaySvg(url, width, height) : pictureSvg(url, width, height);
}
