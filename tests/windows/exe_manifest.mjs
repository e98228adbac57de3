// Checks the application manifest inside the built .exe: it must be the resource Windows reads
// when it starts the process (type 24, id 1), and say per-monitor DPI awareness v2, the supported
// Windows versions and UTF-8 as the code page. The resource tree is read from the PE file itself,
// so a manifest left out of the link, or linked under another id, fails.
//   node exe_manifest.mjs <tarnavel-umbrane.exe> <version>
import { readFileSync } from 'node:fs';

const [exePath, version] = process.argv.slice(2);
const exe = readFileSync(exePath);
let failures = 0;
let passes = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok' : 'FAILED'}: ${what}`);
  condition ? ++passes : ++failures;
}

// The resource section's entries: type -> id -> language -> data.
function resources(file) {
  const pe = file.readUInt32LE(0x3c);
  if (file.toString('latin1', pe, pe + 4) !== 'PE\0\0') throw new Error('not a PE file');
  const sections = file.readUInt16LE(pe + 6);
  const optional = pe + 24;
  const magic = file.readUInt16LE(optional);
  const directories = optional + (magic === 0x20b ? 112 : 96);
  const resourceRva = file.readUInt32LE(directories + 2 * 8);
  const table = optional + file.readUInt16LE(pe + 20);
  const toOffset = (rva) => {
    for (let i = 0; i < sections; ++i) {
      const s = table + 40 * i;
      const [size, start, raw] = [file.readUInt32LE(s + 8), file.readUInt32LE(s + 12), file.readUInt32LE(s + 20)];
      if (rva >= start && rva < start + size) return raw + rva - start;
    }
    throw new Error(`address ${rva} is in no section`);
  };
  const base = toOffset(resourceRva);
  const entries = (at) => {
    const count = file.readUInt16LE(at + 12) + file.readUInt16LE(at + 14);
    return Array.from({ length: count }, (_, i) => {
      const name = file.readUInt32LE(at + 16 + 8 * i);
      const offset = file.readUInt32LE(at + 20 + 8 * i);
      return { id: name & 0x80000000 ? null : name, directory: (offset & 0x80000000) !== 0, at: base + (offset & 0x7fffffff) };
    });
  };
  const find = (list, id) => list.find((e) => e.id === id);
  return { entries, find, root: base, data: (entry) => {
    const rva = file.readUInt32LE(entry.at);
    return file.subarray(toOffset(rva), toOffset(rva) + file.readUInt32LE(entry.at + 4));
  } };
}

try {
  const r = resources(exe);
  const manifests = r.find(r.entries(r.root), 24);
  check(manifests?.directory, 'the .exe has manifest resources (type 24)');
  const first = manifests && r.find(r.entries(manifests.at), 1);
  check(first?.directory, 'one of them has id 1, the one Windows reads for a program');
  const languages = first ? r.entries(first.at) : [];
  check(languages.length === 1 && !languages[0].directory, `it has one language version (${languages.length})`);
  const xml = languages.length ? r.data(languages[0]).toString('utf8') : '';
  const has = (pattern, what) => check(pattern.test(xml), what);
  has(/^(\uFEFF)?<\?xml[^>]*encoding="UTF-8"/, 'it is an XML document in UTF-8');
  has(/<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">/, 'its root is an assembly of manifest version 1.0');
  has(new RegExp(`<assemblyIdentity[^>]*version="${version.replace(/\./g, '\\.')}\\.0"`), `it names the game's version, ${version}.0`);
  has(/<dpiAwareness[^>]*>PerMonitorV2<\/dpiAwareness>/, 'per-monitor DPI awareness v2');
  has(/<dpiAware[^>]*>true\/pm<\/dpiAware>/, 'per-monitor DPI awareness for Windows before 10 1607');
  has(/<supportedOS Id="\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}"\/>/, 'Windows 10 and 11 among the supported versions');
  has(/<activeCodePage[^>]*>UTF-8<\/activeCodePage>/, 'UTF-8 as the process code page');
  has(/<requestedExecutionLevel level="asInvoker"/, 'it runs as the user who starts it, with no elevation prompt');
  // Every element opened is closed: a broken manifest keeps Windows from starting the program.
  const opened = (xml.match(/<[a-zA-Z][^>]*[^/]>/g) || []).length;
  const closed = (xml.match(/<\/[a-zA-Z][^>]*>/g) || []).length;
  check(opened > 0 && opened === closed, `its elements are closed (${opened} opened, ${closed} closed)`);
} catch (error) {
  check(false, `the .exe's resources could be read: ${error.message}`);
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
