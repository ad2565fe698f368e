#!/usr/bin/env python3
"""Fails when a field of a game/ class or struct has no `///` line saying what it holds.

Every data member declared in a class or struct of a header under game/ carries a `///`
comment on the line (or lines) right above it: its meaning, its unit and who writes it. One
line covers one declaration (`float a = 0, b = 0;` is one). Static members, member
functions, types, aliases, friends and enumerators are not fields and are left alone.

The headers are read with a small scanner, not a compiler: comments, strings and template
arguments are set aside, braces are followed to tell a class body from a function body or an
initializer, and what is left of each statement of a class body is judged: a declaration
with no `(` before its `=` or `{` is a field.

Usage: tools/check-field-docs.py [source root]
       tools/check-field-docs.py --self-test tools/testdata/field-docs
"""

import os
import re
import sys

FOLDER = "game"

TOKEN = re.compile(r'R"(\w*)\((.*?)\)\1"|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\''
                   r"|//[^\n]*|/\*.*?\*/|^[ \t]*#[^\n]*(?:\\\n[^\n]*)*", re.S | re.M)
LABEL = re.compile(r"\b(public|private|protected)\s*:(?!:)")
TYPE_BODY = re.compile(r"\b(class|struct|union|enum|namespace)\b")
NOT_FIELD = re.compile(r"^\s*(static|using|typedef|friend|template|static_assert|enum|class|"
                       r"struct|union|namespace)\b|\boperator\b")


def blank(text):
    """The text with comments, strings and preprocessor lines replaced by spaces, so that
    every offset still points at the same line."""
    def spaces(m):
        return re.sub(r"[^\n]", " ", m.group(0))
    return TOKEN.sub(spaces, text)


def strip_templates(code):
    """`code` without its template argument lists (`std::function<void(int)>` -> `std::function`)."""
    out, depth = [], 0
    for ch in code:
        if ch == "<":
            depth += 1
        elif ch == ">" and depth:
            depth -= 1
        elif not depth:
            out.append(ch)
    return "".join(out)


def declarator(code):
    """The part of a statement before its initializer: up to a top-level `=` (not `==`)."""
    m = re.search(r"(?<![=!<>])=(?!=)", code)
    return code[:m.start()] if m else code


def is_function(stmt):
    """Whether a statement declares a function: a `(` before its initializer, outside the
    template arguments, that does not open a pointer to a function (`void (*f)(int)`)."""
    head = strip_templates(declarator(stmt))
    return "(" in head and not re.search(r"\(\s*\*", head)


def opens_a_function(stmt):
    """Whether a `{` after this statement opens a function's body (or its initializer list),
    not a field's initializer: an operator, or a `(` with no `=` before it."""
    if re.search(r"\boperator\b", stmt):
        return True
    return is_function(stmt) and not re.search(r"(?<![=!<>])=(?!=)", stmt)


def fields(code):
    """Yields the offset of each field declaration of a class body in blanked `code`."""
    # kinds: "ns" (file or namespace), "class", "skip" (function body, enum), "init"
    stack = ["ns"]
    start = None       # offset of the current statement's first character
    text = []          # the current statement's code, at its own brace level
    typed = False      # the statement opened a class or enum body
    function = False   # the statement is a function (its braces are its body)
    saved = []         # the statements a class body interrupted, innermost last
    i, n = 0, len(code)

    def reset():
        nonlocal start, text, typed, function
        start, text, typed, function = None, [], False, False

    while i < n:
        ch = code[i]
        top = stack[-1]
        if top in ("skip", "init"):
            if ch == "{":
                stack.append("skip" if top == "skip" else "init")
            elif ch == "}":
                stack.pop()
                if len(stack) and stack[-1] in ("class", "ns") and top == "skip" and function:
                    rest = code[i + 1:].lstrip()
                    if not rest.startswith(("{", ",", ";")):
                        reset()
            if stack[-1] in ("class", "ns") and top == "init" and ch == "}":
                text.append("{}")
            i += 1
            continue
        if ch.isspace():
            if text:
                text.append(ch)
            i += 1
            continue
        if top == "class":
            m = LABEL.match(code, i)
            if m and not "".join(text).strip():
                reset()
                i = m.end()
                continue
        if start is None:
            start = i
        if ch == ";":
            stmt = "".join(text)
            function = function or is_function(stmt)
            if top == "class" and not function and stmt.strip():
                if typed:
                    # `struct { ... } name;` declares a field too
                    if re.search(r"\}\s*\w", stmt):
                        yield start
                elif not NOT_FIELD.search(stmt):
                    yield start
            reset()
        elif ch == "{":
            stmt = "".join(text)
            if function or opens_a_function(stmt):
                function = True
                stack.append("skip")
            elif "=" not in stmt and TYPE_BODY.search(stmt):
                typed = True
                kind = TYPE_BODY.search(stmt).group(1)
                stack.append("ns" if kind == "namespace" else
                             "skip" if kind == "enum" else "class")
                if kind == "namespace":
                    reset()
                else:
                    text.append("{}")
                    if kind != "enum":
                        # the statement resumes after the body: `} name;` or `};`
                        saved.append((start, text))
                        start, text, typed, function = None, [], False, False
            else:
                stack.append("init")
        elif ch == "}":
            stack.pop()
            if top == "class":
                start, text = saved.pop()
                typed, function = True, False
            elif top == "ns":
                reset()
        else:
            text.append(ch)
        i += 1


def documented(lines, line):
    """Whether the line above `line` (0-based) is a `///` comment."""
    return line > 0 and lines[line - 1].lstrip().startswith("///")


def undocumented(root):
    """(path, line number, line) of every field of root's game/ headers without a `///` line."""
    found = []
    for base, _, files in os.walk(os.path.join(root, FOLDER)):
        for file in sorted(files):
            if not file.endswith(".h"):
                continue
            path = os.path.join(base, file)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8") as f:
                text = f.read()
            lines = text.split("\n")
            for offset in fields(blank(text)):
                line = text.count("\n", 0, offset)
                if not documented(lines, line):
                    found.append((rel, line + 1, lines[line]))
    return sorted(found)


def self_test(root):
    """The scanner against a sample tree whose fields to report each end in `// reported`."""
    expected = set()
    for base, _, files in os.walk(os.path.join(root, FOLDER)):
        for file in files:
            path = os.path.join(base, file)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f.read().split("\n"), 1):
                    if line.rstrip().endswith("// reported"):
                        expected.add((rel, number))
    got = {(rel, number) for rel, number, _ in undocumented(root)}
    for rel, number in sorted(got - expected):
        print(f"{rel}:{number}: reported, but it is documented or no field")
    for rel, number in sorted(expected - got):
        print(f"{rel}:{number}: an undocumented field the scanner missed")
    if not expected:
        print(f"check-field-docs: no line of {root} ends in // reported")
        return 1
    return 1 if got != expected else 0


def main(args):
    if args[:1] == ["--self-test"]:
        return self_test(args[1])
    root = args[0] if args else os.path.join(os.path.dirname(__file__), "..")
    faults = undocumented(root)
    for rel, number, line in faults:
        print(f"{rel}:{number}: field without a /// line: {line.strip()}")
    if faults:
        print(f"check-field-docs: {len(faults)} field(s) without a /// line above them")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
