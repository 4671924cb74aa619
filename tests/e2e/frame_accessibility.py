#!/usr/bin/python3
"""Reads and drives the real frame window through the desktop's accessibility bus, as a screen
reader would: λ_cr and the mode by their labels, the drawing by its description in words, a
column's μ through the results table's table interface; adds a storey with its button, sees the
frame solved again, and leaves through the question about unsaved changes.

Run by frame_accessibility.sh inside a virtual display and a private session bus, with the
command's own λ_cr for the frame in FRAME_LAMBDA."""

import os
import sys
import time

import pyatspi


def find(root, predicate, depth=0):
    if root is None or depth > 14:
        return None
    try:
        if predicate(root):
            return root
        if root.getRole() == pyatspi.ROLE_TABLE:
            return None  # a table is read through its table interface
        for child in root:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def wait_for(what, predicate, root_getter, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find(root_getter(), predicate)
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"not found: {what}")


def named(name, role=None):
    return lambda a: a.name == name and (role is None or a.getRole() == role)


def press(accessible):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click") or i == action.nActions - 1:
            action.doAction(i)
            return
    sys.exit(f"cannot press {accessible.name}")


def main():
    expected = f"λcr = {float(os.environ['FRAME_LAMBDA']):.3f}"
    desktop = pyatspi.Registry.getDesktop(0)
    window = wait_for("the frame window",
                      lambda a: a.getRole() == pyatspi.ROLE_FRAME
                      and a.name == "Устойчивост на рамка — frame.json", lambda: desktop)

    lam = wait_for("λ_cr", lambda a: a.name.startswith("λcr = "), lambda: window)
    print(f"read: {lam.name!r}, the command: {expected!r}")
    if lam.name != expected:
        sys.exit("the window's λ_cr is not the command's")
    mode = wait_for("the mode", lambda a: a.name.startswith("Форма: "), lambda: window)
    print(f"read: {mode.name!r}")
    if mode.name != "Форма: с преместване на етажите":
        sys.exit("the mode is not read as a sway mode")

    drawing = wait_for("the drawing",
                       named("Чертеж на рамката с формата на загубата на устойчивост"),
                       lambda: window)
    print(f"the drawing says: {drawing.description!r}")
    if not drawing.description.startswith(expected.replace("λcr", "Критичен коефициент λcr")):
        sys.exit("the drawing does not say λ_cr")
    if "Форма: с преместване на етажите." not in drawing.description:
        sys.exit("the drawing does not say the mode")

    table = wait_for("the results table", named("μ на колоните", pyatspi.ROLE_TABLE),
                     lambda: window).queryTable()
    heading = table.getColumnHeader(5).name
    mu = table.getAccessibleAt(0, 5).name
    print(f"results: {table.nRows} rows, {heading} of storey 1, line 1: {mu!r}")
    if table.nRows != 6 or heading != "μ точно" or not mu[0].isdigit():
        sys.exit("the results table does not read as six columns' μ")

    press(wait_for("the add-storey button", named("Добави етаж", pyatspi.ROLE_PUSH_BUTTON),
                   lambda: window))
    deadline = time.time() + 5
    while time.time() < deadline and lam.name == expected:
        time.sleep(0.1)
    print(f"after a storey more: {lam.name!r}, {table.nRows} rows")
    if lam.name == expected or table.nRows != 9:
        sys.exit("the frame was not solved again with its new storey")
    if not window.name.endswith("*"):
        sys.exit(f"the title does not show the change: {window.name!r}")

    close = wait_for("the close action", named("Затвори"), lambda: window)
    try:
        press(close)
    except Exception as error:  # noqa: BLE001
        # The menu item's action returns only once the question it opens is answered, so the
        # call waits in vain for its reply; the question is up regardless.
        print(f"the close action did not reply: {error}")
    discard = wait_for("the unsaved-changes question", named("Не запазвай", pyatspi.ROLE_PUSH_BUTTON),
                       lambda: desktop)
    press(discard)
    print("pressed Не запазвай")


if __name__ == "__main__":
    main()
