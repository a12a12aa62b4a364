// Serves the browser build (build/web/) on this machine only.
//   node web/serve.mjs [--port N] [--root DIR]      (default port 8000, root build/web)
// Also imported by the browser test, which serves on a free port of its own.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// Starts serving `root` on 127.0.0.1:`port` (0: any free port); resolves to the server.
export function serve(root, port) {
  const base = resolve(root);
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let path;
    try {
      path = normalize(join(base, decodeURIComponent(url.pathname)));
    } catch {
      path = null;
    }
    // Only files inside the root, by GET or HEAD.
    if (!path || (path !== base && !path.startsWith(base + sep)) ||
        !['GET', 'HEAD'].includes(request.method)) {
      response.writeHead(404).end();
      return;
    }
    let stat;
    try {
      stat = statSync(path);
      if (stat.isDirectory()) {
        path = join(path, 'index.html');
        stat = statSync(path);
      }
    } catch {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[extname(path)] || 'application/octet-stream',
      'Content-Length': stat.size,
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(path).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

function parseArguments(argv) {
  const options = { port: 8000, root: fileURLToPath(new URL('../build/web', import.meta.url)) };
  for (let i = 0; i < argv.length; ++i) {
    const value = argv[i + 1];
    if (argv[i] === '--port' && /^\d+$/.test(value || '') && Number(value) < 65536) {
      options.port = Number(value);
      ++i;
    } else if (argv[i] === '--root' && value) {
      options.root = value;
      ++i;
    } else {
      throw new Error(`unknown or incomplete option "${argv[i]}" (use --port N, --root DIR)`);
    }
  }
  return options;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(`serve: ${error.message}`);
    process.exit(2);
  }
  try {
    statSync(join(options.root, 'index.html'));
  } catch {
    console.error(`serve: no page in ${options.root} (build it with ./run --web)`);
    process.exit(1);
  }
  serve(options.root, options.port).then(
    (server) => {
      console.log(`Coven Clash is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C ends)`);
    },
    (error) => {
      console.error(`serve: cannot listen on 127.0.0.1:${options.port}: ${error.message}`);
      process.exit(1);
    });
}
