#!/usr/bin/env python3
"""Runs the checks of .clang-tidy over the program's sources, up to 24 of them at a time.

clang-tidy spends most of a file's time on the headers it includes, the standard library's
above all: parsing them and matching every check against every one of their declarations,
anew for each file. So sources that share their compile flags (a library's) are checked
together, as one translation unit that includes them one after the other (a bundle, in
BUILD_DIR/tidy/), and the headers are parsed and matched once a bundle instead of once a
file. Diagnostics name the source file and line as before.

Two sources may not build side by side (two helpers of one name, each private to its own
file), so a source joins the first bundle that declares none of the names it declares at the
top level of its file. Should a bundle still not build, it is split in two and each half
checked again, down to a single file, so a real compile error is still reported against its
own file.

usage: tools/tidy.py BUILD_DIR JOBS FILE...
       TIDY_TIMES=1 prints the processor time of each clang-tidy run on standard error.
"""

import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

MAX_BUNDLE = 24
# The name a declaration at the top level of a source declares (clang-format leaves these
# unindented): a class's name, or the first unqualified identifier followed by (, =, {, ;
# or [ once template arguments are left out.
DECLARED = re.compile(r"(?<![\w:~])([A-Za-z_]\w*)\s*[(={;\[]")
TYPE = re.compile(r"(?:class|struct|union|enum(?: class)?)\s+(\w+)")
TEMPLATE_ARGUMENTS = re.compile(r"<[^<>]*>")
NOT_DECLARATIONS = ("namespace", "using namespace", "template", "#", "}", "//", "extern")
KEYWORDS = {"const", "void", "default", "delete", "noexcept", "override", "operator"}


def declared(path):
    names = set()
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if not line[:1].isalpha() or line.startswith(NOT_DECLARATIONS):
                continue
            while TEMPLATE_ARGUMENTS.search(line):
                line = TEMPLATE_ARGUMENTS.sub("", line)
            match = TYPE.match(line) or DECLARED.search(line)
            if match and match.group(1) not in KEYWORDS:
                names.add(match.group(1))
    return names


def flags(entry):
    """The entry's compiler arguments without its output and source, and its folder."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept, skip = [], False
    for a in args[1:]:
        if skip:
            skip = False
        elif a in ("-o", "-c"):
            skip = True
        elif a != entry["file"]:
            kept.append(a)
    return [args[0]] + kept, entry["directory"]


def bundles(build, files):
    entries = {}
    with open(os.path.join(build, "compile_commands.json")) as f:
        for e in json.load(f):
            entries[os.path.realpath(os.path.join(e["directory"], e["file"]))] = e
    groups = {}
    for name in files:
        path = os.path.realpath(name)
        if path not in entries:
            sys.exit(f"tidy: {name}: not in {build}/compile_commands.json (run the configure)")
        args, directory = flags(entries[path])
        groups.setdefault((tuple(args), directory), []).append(path)
    out = []
    for (args, directory), paths in sorted(groups.items()):
        bundled = []  # (paths, the names they declare)
        for path in sorted(paths):
            names = declared(path)
            for member, taken in bundled:
                if len(member) < MAX_BUNDLE and not names & taken:
                    member.append(path)
                    taken |= names
                    break
            else:
                bundled.append(([path], names))
        out += [(list(args), directory, member) for member, _ in bundled]
    return out


class Runner:
    def __init__(self, build):
        self.build = build
        self.folder = os.path.join(os.path.realpath(build), "tidy")
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        self.failed = False
        self.times = bool(os.environ.get("TIDY_TIMES"))

    def write(self, args, directory, paths):
        """The bundle's source and a compile database naming it alone."""
        rel = os.path.relpath(paths[0], os.getcwd()).replace(os.sep, "_")
        name = os.path.join(self.folder, f"{rel[:-4]}-{len(paths)}.cpp")
        with open(name, "w") as f:
            for p in paths:
                f.write(f'#include "{p}"  // NOLINT\n')
        db = name[:-4] + ".d"
        os.makedirs(db, exist_ok=True)
        with open(os.path.join(db, "compile_commands.json"), "w") as f:
            json.dump([{"directory": directory, "file": name,
                        "arguments": args + ["-c", name]}], f)
        return name, db

    def check(self, job):
        args, directory, paths = job
        if len(paths) == 1:
            target, db = paths[0], self.build  # the build's own compile command
        else:
            target, db = self.write(args, directory, paths)
        cmd = ["clang-tidy", "--quiet", "-p", db, target]
        if self.times:
            cmd = ["/usr/bin/time", "-f", "tidy: %U s user, %S s system"] + cmd
        run = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        output = run.stdout.splitlines()
        if self.times and output:
            sys.stderr.write(f"{output.pop()}: {len(paths)} files, {target}\n")
        if run.returncode != 0 and len(paths) > 1 and "[clang-diagnostic-error]" in run.stdout:
            half = len(paths) // 2
            return [(args, directory, paths[:half]), (args, directory, paths[half:])], ""
        lines = [line for line in output if "warnings generated." not in line]
        if run.returncode != 0:
            self.failed = True
        return [], "\n".join(lines)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    build, jobs, files = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    runner = Runner(build)
    pending = bundles(build, files)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        running = {pool.submit(runner.check, job) for job in pending}
        while running:
            done, running = concurrent.futures.wait(
                running, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                more, output = future.result()
                if output.strip():
                    print(output, flush=True)
                running |= {pool.submit(runner.check, job) for job in more}
    if runner.failed:
        sys.exit("tidy: the checks of .clang-tidy failed (above)")
    print(f"tidy: {len(files)} files checked, no finding")


if __name__ == "__main__":
    main()
