#!/usr/bin/env python3
"""Draws a reproducible sample of one-line mutants from the product sources and runs the suite on each.

Every mutant is applied in a scratch copy of a commit (never in the caller's checkout), built
incrementally with the ci preset and tested with `ctest --stop-on-failure` under a time limit.
A mutant that does not compile, or that leaves every object file as it was (code that this build
does not compile, or a change the compiler folds away), is set aside and another is drawn from the
same folder, so the sample keeps its size. The folders are found from the tree, so the same command
works on any layout.

    tools/mutation-sample.sh [--seed S] [--count N] [--rev REV] [--output FILE] [--dry-run]
"""

import argparse
import hashlib
import math
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SOURCE_SUFFIXES = (".cpp", ".cc", ".hpp", ".h", ".ipp")
# Code for the other platforms is not compiled by the ci build, so a mutant there proves nothing.
OTHER_PLATFORMS = {"_WIN32", "_WIN64", "_MSC_VER", "__MINGW32__", "__MINGW64__", "__EMSCRIPTEN__",
                   "__APPLE__", "__ANDROID__"}
THIS_PLATFORM = {"__linux__", "__unix__", "__GNUC__", "__cplusplus"}
# Statements that only write a message: a changed message is not a fault the suite should catch.
DEFAULT_LOG_PATTERN = r"\bstd::(cerr|clog|cout)\b|\bSDL_Log\w*\s*\(|\b(warn|log_\w+|print_warning)\s*\("
NOT_STATEMENTS = {"return", "throw", "delete", "co_return", "goto", "case", "else", "do", "new", "break",
                  "continue", "not", "and", "or"}
DECLARATION_WORDS = {"using", "typedef", "namespace", "enum", "class", "struct", "union", "template",
                     "friend", "auto", "static_assert", "concept", "requires", "extern", "public",
                     "private", "protected"}
DECLARATION = re.compile(
    r"^(?:(?:static|const|constexpr|constinit|inline|thread_local|mutable|volatile|virtual|explicit|"
    r"typename|unsigned|signed|long|short)\s+)*"
    r"[A-Za-z_][\w:]*(?:\s*<.*>)?(?:\s*(?:const|\*|&&|&))*\s+[*&]*\s*[A-Za-z_][\w:]*\s*(?:=|\{|\(|;|\[|,)")

RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
LOGICAL = {"&&": "||", "||": "&&"}
BOOLEAN = {"true": "false", "false": "true"}
ARITHMETIC = {"+": "-", "-": "+"}
NUMBER = re.compile(r"(?<![\w.'])(\d+\.\d*|\d*\.\d+|\d+)([fFuUlL]*)(?![\w.'])")


def log(message):
    print(message, file=sys.stderr, flush=True)


# ---------------------------------------------------------------------------------------------
# Reading the sources


def mask_lines(text):
    """Returns each line with comments blanked and string and character literals' contents replaced
    by 'x', keeping every column where it was, so a match in the mask is a match in the line."""
    out = []
    in_block = False
    for line in text.split("\n"):
        masked = []
        i = 0
        n = len(line)
        while i < n:
            c = line[i]
            if in_block:
                if line.startswith("*/", i):
                    masked.append("  ")
                    in_block = False
                    i += 2
                else:
                    masked.append(" ")
                    i += 1
            elif line.startswith("//", i):
                masked.append(" " * (n - i))
                i = n
            elif line.startswith("/*", i):
                masked.append("  ")
                in_block = True
                i += 2
            elif c in "\"'" and not (c == "'" and i > 0 and line[i - 1].isalnum()):
                # A literal: keep its quotes, hide its text (a ' between digits is a separator).
                j = i + 1
                while j < n and line[j] != c:
                    j += 2 if line[j] == "\\" else 1
                j = min(j, n - 1)
                masked.append(c + "x" * (j - i - 1) + (line[j] if j > i else ""))
                i = j + 1
            else:
                masked.append(c)
                i += 1
        out.append("".join(masked)[:n])
    return out


def evaluate_condition(expression):
    """True or False for a preprocessor condition about the platform, None when it cannot tell."""
    def defined(match):
        name = match.group(1)
        if name in OTHER_PLATFORMS:
            return " 0 "
        if name in THIS_PLATFORM:
            return " 1 "
        return " None "
    text = re.sub(r"defined\s*\(?\s*(\w+)\s*\)?", defined, expression)
    text = text.replace("&&", " and ").replace("||", " or ")
    text = re.sub(r"!(?!=)", " not ", text)
    text = re.sub(r"\b[A-Za-z_]\w*\b",
                  lambda m: m.group(0) if m.group(0) in ("and", "or", "not", "None")
                  else (" 0 " if m.group(0) in OTHER_PLATFORMS else " None "), text)
    try:
        value = eval(text, {"__builtins__": {}}, {})  # noqa: S307 - our own digits and operators only
    except Exception:
        return None
    return None if value is None else bool(value)


def inactive_lines(lines):
    """Indices of the lines inside preprocessor branches that this platform's build leaves out."""
    inactive = set()
    stack = []  # per #if: (state of the enclosing branch, this branch's value, any branch taken)
    active = True
    for index, line in enumerate(lines):
        directive = re.match(r"\s*#\s*(\w+)\s*(.*)", line)
        if directive:
            word, rest = directive.group(1), directive.group(2)
            if word in ("if", "ifdef", "ifndef"):
                if word == "ifdef":
                    value = evaluate_condition("defined(%s)" % rest.split()[0]) if rest.split() else None
                elif word == "ifndef":
                    value = evaluate_condition("!defined(%s)" % rest.split()[0]) if rest.split() else None
                else:
                    value = evaluate_condition(rest)
                stack.append((active, value, value is not False))
                active = active and value is not False
            elif word == "elif" and stack:
                outer, _, taken = stack[-1]
                value = evaluate_condition(rest)
                value = False if taken and value is not None else value
                stack[-1] = (outer, value, taken or value is not False)
                active = outer and value is not False
            elif word == "else" and stack:
                outer, value, taken = stack[-1]
                # An else after a branch we could not judge might be compiled too.
                value = None if value is None else not taken
                stack[-1] = (outer, value, True)
                active = outer and value is not False
            elif word == "endif" and stack:
                active = stack.pop()[0]
            continue
        if not active:
            inactive.add(index)
    return inactive


def statement_starts(masked, skip):
    """For each line, the index of the line where its statement began."""
    starts = []
    start = 0
    previous_end = ";"
    for index, code in enumerate(masked):
        stripped = code.strip()
        if index in skip or not stripped:
            starts.append(index)
            continue
        if previous_end in ";{}" or (previous_end == ":" and not stripped.startswith(":")):
            start = index
        starts.append(start)
        previous_end = stripped[-1]
        if stripped.endswith("::"):
            previous_end = "x"
    return starts


def matching_paren(code, open_at):
    depth = 0
    for i in range(open_at, len(code)):
        if code[i] == "(":
            depth += 1
        elif code[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return None


def line_mutants(line, code, deletable):
    """The mutants of one line: (operator, mutated line) for every site an operator applies to."""
    found = []

    def replace(start, end, text):
        return line[:start] + text + line[end:]

    for match in re.finditer(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)", code):
        found.append(("comparison", replace(match.start(), match.end(), RELATIONAL[match.group(1)])))
    for match in re.finditer(r"(?<=\s)(&&|\|\|)(?=\s)", code):
        found.append(("logical", replace(match.start(), match.end(), LOGICAL[match.group(1)])))
    for match in re.finditer(r"\b(true|false)\b", code):
        found.append(("boolean", replace(match.start(), match.end(), BOOLEAN[match.group(1)])))
    for match in re.finditer(r"(?<=[\w)\]] )([+-])(?= [\w(])", code):
        found.append(("arithmetic", replace(match.start(), match.end(), ARITHMETIC[match.group(1)])))
    # "= 0" after a declarator makes a function pure virtual: not a value to change.
    pure = re.search(r"\)[\w\s]*=\s*0\s*;", code)
    for match in NUMBER.finditer(code if not pure else ""):
        digits = match.group(1)
        if "." in digits:
            value = float(digits) + 1.0
            new = ("%.6g" % value)
            new = new if "." in new or "e" in new else new + ".0"
        else:
            value = int(digits)
            new = "1" if value == 0 else ("0" if value == 1 else str(value + 1))
        found.append(("constant", replace(match.start(1), match.end(1), new)))
    for match in re.finditer(r"\b(if|while)\s*\(", code):
        if code[match.end():].lstrip().startswith("constexpr"):
            continue
        close = matching_paren(code, match.end() - 1)
        if close is not None:
            inner = line[match.end():close]
            found.append(("negation", line[:match.end()] + "!(" + inner + ")" + line[close:]))
    if deletable:
        found.append(("deletion", ""))
    return [(op, mutated) for op, mutated in found if mutated != line]


def is_deletable(code, first_of_statement):
    """A whole statement on one line that is not a declaration: deleting it is a real change."""
    stripped = code.strip()
    if not first_of_statement or not stripped.endswith(";") or stripped.startswith(("}", ":", ",", ")")):
        return False
    if stripped.count("(") != stripped.count(")") or stripped.count("{") != stripped.count("}"):
        return False
    first_word = re.match(r"[A-Za-z_]\w*", stripped)
    word = first_word.group(0) if first_word else ""
    if word in DECLARATION_WORDS or re.search(r"=\s*(default|delete)\s*;", stripped):
        return False
    if word == "return" and stripped != "return;":
        return False
    if word not in NOT_STATEMENTS and DECLARATION.match(stripped):
        return False
    return True


def file_candidates(path, text, log_pattern):
    """All mutants of a file, grouped by line: {line index: [(operator, mutated line)]}."""
    lines = text.split("\n")
    masked = mask_lines(text)
    skip = inactive_lines(lines)
    continued = False
    for index, line in enumerate(lines):
        # Preprocessor lines, with their continuations, are not mutated.
        if continued or masked[index].lstrip().startswith("#"):
            skip.add(index)
        continued = (index in skip) and line.rstrip().endswith("\\")
    starts = statement_starts(masked, skip)
    header = path.endswith((".hpp", ".h", ".ipp"))
    candidates = {}
    for index, (line, code) in enumerate(zip(lines, masked)):
        if index in skip or not code.strip():
            continue
        if log_pattern.search(masked[starts[index]]) or re.search(r"\b(static_)?assert\s*\(", code):
            continue
        deletable = not header and is_deletable(code, starts[index] == index)
        mutants = line_mutants(line, code, deletable)
        if mutants:
            candidates[index] = mutants
    return candidates


# ---------------------------------------------------------------------------------------------
# Drawing the sample


def folder_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def quotas(sizes, count):
    """Half of the sample spread evenly over the folders, the other half by their size (mutable
    lines), never more from a folder than it has lines."""
    folders = sorted(sizes)
    share = {f: 0 for f in folders}
    even = count // 2
    for i in range(even):
        share[folders[i % len(folders)]] += 1
    rest = count - even
    total = sum(sizes.values())
    exact = {f: rest * sizes[f] / total for f in folders}
    for f in folders:
        share[f] += math.floor(exact[f])
    left = count - sum(share.values())
    for f in sorted(folders, key=lambda f: (-(exact[f] - math.floor(exact[f])), f))[:left]:
        share[f] += 1
    # Move what a folder cannot hold to the largest folders that can.
    overflow = 0
    for f in folders:
        if share[f] > sizes[f]:
            overflow += share[f] - sizes[f]
            share[f] = sizes[f]
    for f in sorted(folders, key=lambda f: (-sizes[f], f)):
        room = sizes[f] - share[f]
        take = min(room, overflow)
        share[f] += take
        overflow -= take
    return share


def draw_queues(tree, files, seed, log_pattern):
    """Per folder, a reproducible order of mutants, one line at most once."""
    by_folder = {}
    for path in files:
        with open(os.path.join(tree, path), encoding="utf-8", errors="replace") as source:
            text = source.read()
        for index, mutants in sorted(file_candidates(path, text, log_pattern).items()):
            by_folder.setdefault(folder_of(path), []).append((path, index, text.split("\n")[index], mutants))
    rng = random.Random(seed)
    queues = {}
    for folder in sorted(by_folder):
        sites = by_folder[folder]
        rng.shuffle(sites)
        queue = []
        for path, index, original, mutants in sites:
            operator, mutated = mutants[rng.randrange(len(mutants))]
            queue.append({"file": path, "line": index + 1, "operator": operator,
                          "original": original, "mutated": mutated})
        queues[folder] = queue
    return queues


# ---------------------------------------------------------------------------------------------
# Running


def end_session(session):
    """Kills what is left of a session: the X servers and games of the end-to-end tests run in
    process groups of their own, which a time limit on the test runner alone would leave behind."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            if int(fields[3]) == session:
                os.kill(int(entry), signal.SIGKILL)
        except (OSError, IndexError, ValueError):
            pass


def run(command, cwd, limit=None):
    """Runs a command in a session of its own; returns (exit status or None on time-out, output).
    The output goes through a file, so a process left behind holding it open cannot hold us up."""
    with tempfile.TemporaryFile(mode="w+", errors="replace") as log_file:
        process = subprocess.Popen(command, cwd=cwd, stdout=log_file, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        try:
            status = process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            end_session(process.pid)
            process.wait()
            status = None
        end_session(process.pid)
        log_file.seek(0)
        return status, log_file.read()


def object_hashes(build):
    hashes = {}
    for root, _, names in os.walk(build):
        for name in names:
            if name.endswith((".o", ".obj")):
                path = os.path.join(root, name)
                with open(path, "rb") as data:
                    hashes[path] = hashlib.sha256(data.read()).hexdigest()
    return hashes


def failed_tests(output):
    names = re.findall(r"^\s*\d+ - (\S+) \(", output, re.MULTILINE)
    if not names:
        names = re.findall(r"\*\*\*(?:Failed|Timeout|Exception)[^\n]*?\s(\S+)\s*$", output, re.MULTILINE)
    return names


class Sandbox:
    def __init__(self, repo, rev, jobs, preset, keep):
        self.repo, self.jobs, self.preset, self.keep = repo, jobs, preset, keep
        self.tree = tempfile.mkdtemp(prefix="mutation-sample-")
        archive = subprocess.run(["git", "-C", repo, "archive", rev], check=True, stdout=subprocess.PIPE)
        subprocess.run(["tar", "-x", "-C", self.tree], input=archive.stdout, check=True)
        cache = os.path.join(repo, ".cache")
        if os.path.exists(cache):
            os.symlink(os.path.realpath(cache), os.path.join(self.tree, ".cache"))
        self.build_dir = os.path.join(self.tree, "build", preset)

    def build(self):
        return run(["cmake", "--build", "--preset", self.preset, "-j%d" % self.jobs], self.tree, 1800)

    def test(self, limit):
        return run(["ctest", "--preset", self.preset, "-j%d" % self.jobs, "--stop-on-failure",
                    "--timeout", str(int(limit))], self.tree, limit)

    def close(self):
        if self.keep:
            log("mutation-sample: scratch tree kept in %s" % self.tree)
        else:
            shutil.rmtree(self.tree, ignore_errors=True)


def try_mutant(box, mutant, baseline_objects, limit):
    """Applies, builds and tests one mutant, then puts the file back. Returns the result word."""
    path = os.path.join(box.tree, mutant["file"])
    with open(path, encoding="utf-8", errors="surrogateescape") as source:
        original = source.read()
    lines = original.split("\n")
    lines[mutant["line"] - 1] = mutant["mutated"]
    started = time.time()
    try:
        with open(path, "w", encoding="utf-8", errors="surrogateescape") as source:
            source.write("\n".join(lines))
        status, output = box.build()
        if status != 0:
            errors = re.findall(r"error: (.*)", output)
            return "no-compile", errors[:1], time.time() - started
        objects = object_hashes(box.build_dir)
        if all(baseline_objects.get(p) == h for p, h in objects.items()):
            return "unchanged-build", [], time.time() - started
        status, output = box.test(limit)
        if status is None:
            return "killed", ["(time limit)"], time.time() - started
        return ("survived" if status == 0 else "killed"), failed_tests(output), time.time() - started
    finally:
        with open(path, "w", encoding="utf-8", errors="surrogateescape") as source:
            source.write(original)


# ---------------------------------------------------------------------------------------------
# Reporting


def cell(text):
    text = text.strip()
    text = text if len(text) <= 90 else text[:87] + "..."
    return "`" + text.replace("|", "\\|").replace("`", "'") + "`" if text else "(deleted)"


def report(meta, results, set_aside):
    out = []
    out.append("Mutation sample of %s (%s), seed %d, %d mutants" % (meta["rev"], meta["commit"][:7],
                                                                   meta["seed"], meta["count"]))
    out.append("Command: %s" % meta["command"])
    out.append("Run %s; baseline: %s, tests pass in %.0f s; time limit per mutant %d s"
               % (meta["date"], meta["baseline_tests"], meta["baseline_seconds"], meta["limit"]))
    out.append("Folders and their share of the sample: %s" % ", ".join(
        "%s %d" % (f, n) for f, n in sorted(meta["quotas"].items())))
    out.append("")
    out.append("| # | file:line | operator | original | mutated | result | failing test |")
    out.append("|---|---|---|---|---|---|---|")
    ordered = sorted(results, key=lambda r: (r["file"], r["line"]))
    for number, r in enumerate(ordered, 1):
        out.append("| %d | %s:%d | %s | %s | %s | %s | %s |" % (
            number, r["file"], r["line"], r["operator"], cell(r["original"]), cell(r["mutated"]),
            r["result"], ", ".join(r["failed"][:2]) or ""))
    out.append("")
    if set_aside:
        out.append("Set aside and replaced by another draw (%d): did not compile, or left every object "
                   "file unchanged:" % len(set_aside))
        for r in sorted(set_aside, key=lambda r: (r["file"], r["line"])):
            why = (": " + r["failed"][0][:100]) if r["failed"] else ""
            out.append("- %s:%d %s %s -> %s: %s%s" % (r["file"], r["line"], r["operator"],
                                                      cell(r["original"]), cell(r["mutated"]), r["result"], why))
        out.append("")
    survivors = [r for r in ordered if r["result"] == "survived"]
    if survivors:
        out.append("Survivors: " + ", ".join("%s:%d" % (r["file"], r["line"]) for r in survivors))
    killed = sum(1 for r in results if r["result"] == "killed")
    out.append("%d of %d mutants killed" % (killed, len(results)))
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--seed", type=int, default=1, help="the draw's seed (default 1)")
    parser.add_argument("--count", "-n", type=int, default=32, help="mutants in the sample (default 32)")
    parser.add_argument("--rev", default="HEAD", help="the commit to mutate (default HEAD)")
    parser.add_argument("--roots", nargs="+", default=["engine", "game"], help="product folders")
    parser.add_argument("--jobs", "-j", type=int, default=8, help="build and test jobs (default 8)")
    parser.add_argument("--preset", default="ci", help="the CMake preset (default ci)")
    parser.add_argument("--time-limit", type=int, default=0,
                        help="seconds for one mutant's test run (default: 3 x the baseline, at least 120)")
    parser.add_argument("--log-pattern", default=DEFAULT_LOG_PATTERN,
                        help="statements matching this regex only write messages and are not mutated")
    parser.add_argument("--output", "-o", help="also write the report to this file")
    parser.add_argument("--dry-run", action="store_true", help="list the first draws, build nothing")
    parser.add_argument("--keep", action="store_true", help="keep the scratch tree")
    args = parser.parse_args()

    repo = subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                          text=True, cwd=os.path.dirname(os.path.abspath(__file__))).stdout.strip()
    commit = subprocess.run(["git", "-C", repo, "rev-parse", args.rev + "^{commit}"], check=True,
                            capture_output=True, text=True).stdout.strip()
    listed = subprocess.run(["git", "-C", repo, "ls-tree", "-r", "--name-only", commit, "--"] + args.roots,
                            check=True, capture_output=True, text=True).stdout.split()
    files = sorted(f for f in listed if f.endswith(SOURCE_SUFFIXES))
    log_pattern = re.compile(args.log_pattern)

    box = Sandbox(repo, commit, args.jobs, args.preset, args.keep)
    try:
        queues = draw_queues(box.tree, files, args.seed, log_pattern)
        share = quotas({f: len(q) for f, q in queues.items()}, args.count)
        if args.dry_run:
            for folder in sorted(queues):
                log("%s: %d mutable lines, %d in the sample" % (folder, len(queues[folder]), share[folder]))
                for m in queues[folder][:share[folder] + 2]:
                    log("  %s:%d %s %s -> %s" % (m["file"], m["line"], m["operator"], cell(m["original"]),
                                                cell(m["mutated"])))
            return 0

        log("mutation-sample: baseline build of %s in %s" % (commit[:7], box.tree))
        status, output = run(["cmake", "--preset", args.preset], box.tree, 600)
        if status != 0:
            log(output)
            log("mutation-sample: the baseline does not configure")
            return 2
        status, output = box.build()
        if status != 0:
            log(output[-5000:])
            log("mutation-sample: the baseline does not build")
            return 2
        baseline_objects = object_hashes(box.build_dir)
        started = time.time()
        status, output = box.test(3600)
        baseline_seconds = time.time() - started
        if status != 0:
            log(output[-5000:])
            log("mutation-sample: the baseline fails its tests, so no mutant could survive; stopping")
            return 2
        summary = re.search(r"(\d+% tests passed, \d+ tests failed out of \d+)", output)
        limit = args.time_limit or max(120, int(3 * baseline_seconds))

        results, set_aside = [], []
        # Round-robin over the folders, so a run cut short is still spread.
        position = {f: 0 for f in queues}
        wanted = dict(share)
        while any(wanted.values()):
            for folder in sorted(queues):
                if not wanted[folder]:
                    continue
                if position[folder] >= len(queues[folder]):
                    log("mutation-sample: %s has no more mutants that compile" % folder)
                    wanted[folder] = 0
                    continue
                mutant = dict(queues[folder][position[folder]])
                position[folder] += 1
                result, failed, seconds = try_mutant(box, mutant, baseline_objects, limit)
                mutant.update(result=result, failed=failed)
                log("mutation-sample: %-16s %4.0f s  %s:%d %s" % (result, seconds, mutant["file"],
                                                                  mutant["line"], mutant["operator"]))
                if result in ("killed", "survived"):
                    results.append(mutant)
                    wanted[folder] -= 1
                else:
                    set_aside.append(mutant)
        meta = {"rev": args.rev, "commit": commit, "seed": args.seed, "count": len(results),
                "command": "tools/mutation-sample.sh " + " ".join(sys.argv[1:]),
                "date": time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime()),
                "baseline_tests": summary.group(1) if summary else "all", "baseline_seconds": baseline_seconds,
                "limit": limit, "quotas": share}
        text = report(meta, results, set_aside)
        print(text, end="")
        if args.output:
            with open(args.output, "w", encoding="utf-8") as out:
                out.write(text)
        return 0
    finally:
        box.close()


if __name__ == "__main__":
    sys.exit(main())
