// Serves one folder as static files on 127.0.0.1 only, on a free port, as a plain static server
// does: the right MIME types (application/wasm above all), and a file's .br or .gz copy where the
// browser accepts that encoding. `requests` lists what was asked for ("GET /index.wasm br").
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.ico': 'image/x-icon',
};

export async function serveFolder(folder) {
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (path.includes('..')) return response.writeHead(403).end();
    const file = join(folder, path === '/' ? 'index.html' : path);
    const accepted = request.headers['accept-encoding'] || '';
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz'], [null, '']]) {
      if (encoding && !accepted.includes(encoding)) continue;
      try {
        const body = await readFile(file + suffix);
        requests.push(`${request.method} ${path}${encoding ? ' ' + encoding : ''}`);
        response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                                  'Cache-Control': 'no-store', ...(encoding ? { 'Content-Encoding': encoding } : {}),
                                  Vary: 'Accept-Encoding' });
        return response.end(body);
      } catch {
        // not there in this encoding: the next one
      }
    }
    requests.push(`${request.method} ${path} 404`);
    response.writeHead(404).end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`, requests,
    // Stops serving at once: open connections are cut too, as when the network goes.
    close: () => { server.close(); server.closeAllConnections(); },
  };
}
