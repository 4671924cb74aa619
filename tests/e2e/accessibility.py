#!/usr/bin/python3
"""Reads and drives the real main window through the desktop's accessibility bus, as a screen
reader would: finds the controls by their accessible names, types J values, presses the
calculate button, reads μ, opens the stability check with its key and hears its values with
their captions, reads a grid cell, and leaves through the exit confirmation.

Run by accessibility.sh inside a virtual display and a private session bus."""

import subprocess
import sys
import time

import pyatspi


def find(root, predicate, depth=0):
    if root is None or depth > 12:
        return None
    try:
        if predicate(root):
            return root
        if root.getRole() == pyatspi.ROLE_TABLE:
            return None  # thousands of cells: a table is read through its table interface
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


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def set_text(accessible, value):
    editable = accessible.queryEditableText()
    editable.setTextContents(value)


def press(accessible):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "SetFocus") or i == action.nActions - 1:
            action.doAction(i)
            return
    sys.exit(f"cannot press {accessible.name}")


def wait_for_name(accessible, expected, seconds=5):
    deadline = time.time() + seconds
    while time.time() < deadline and accessible.name != expected:
        time.sleep(0.1)
    if accessible.name != expected:
        sys.exit(f"expected {expected!r}, heard {accessible.name!r}")
    print(f"heard: {accessible.name}")


def check_window(desktop, result):
    """The check window, opened with F9 from the result box: every value is heard with its
    caption and follows the far-end and the frame's choices; the chart says what it shows; the
    base's controls have their names."""
    # The key goes to the focused window, as from a keyboard.
    main = subprocess.run(["xdotool", "search", "--name", "^Tarvel v2\\.0$"],
                          capture_output=True, text=True).stdout.split()
    if not main:
        sys.exit("xdotool does not find the main window")
    subprocess.run(["xdotool", "windowfocus", "--sync", main[0]], check=True)
    result.queryComponent().grabFocus()
    subprocess.run(["xdotool", "key", "--clearmodifiers", "F9"], check=True)
    check = wait_for("the check window", lambda a: a.name == "Проверка на устойчивостта"
                     and a.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME),
                     lambda: desktop)
    for caption, said in (("Схема", "Схема: става в основата, два ригела"),
                          ("n", "n: 3.5"),
                          ("μ по БДС", "μ по БДС: 2.11"),
                          ("Точно μ", "Точно μ: 2.19"),
                          ("Точно L_ef", "Точно L_ef: 1313.6 cm")):
        value = wait_for(caption, lambda a, c=caption: a.name.startswith(c + ": "),
                         lambda: check)
        wait_for_name(value, said)
    chart = wait_for("the chart", named("Графика на μ в зависимост от n"), lambda: check)
    print(f"chart: {chart.description!r}")
    if not chart.description.endswith("При n = 3.5: μ по БДС = 2.11, точно μ = 2.19."):
        sys.exit("the chart does not say what it shows")

    clamped = wait_for("the clamped far end", named("Далечен край на ригелите: запъване"),
                       lambda: check)
    actions = clamped.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index("Toggle"))
    exact = find(check, lambda a: a.name.startswith("Точно μ: "))
    wait_for_name(exact, "Точно μ: 2.14")
    verdict = find(check, lambda a: a.name.startswith("Извод: "))
    wait_for_name(verdict,
                  "Извод: Стойността по БДС е приемлива: разликата е в границите на 2 %.")

    # The same frame braced: the standard's braced formula and the exact μ of a column pinned
    # at its foot and held by c = 4·3.5 at its top (0.7447 by bisection of its equation).
    braced = wait_for("the braced frame",
                      named("Възли на рамката: с непреместваеми възли (укрепена)"),
                      lambda: check)
    actions = braced.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index("Toggle"))
    wait_for_name(exact, "Точно μ: 0.74")
    wait_for_name(find(check, lambda a: a.name.startswith("Точно L_ef: ")),
                  "Точно L_ef: 446.8 cm")
    wait_for_name(find(check, lambda a: a.name.startswith("μ по БДС за проверяваната рамка: ")),
                  "μ по БДС за проверяваната рамка: 0.78")
    for name in ("Основа на колоната: става (както при изчислението)",
                 "Основа на колоната: еластично запъване",
                 "Коравина на еластичната основа S, kN·m/rad"):
        wait_for(name, named(name), lambda: check)
    press(wait_for("the check window's close button", named("Затвори"), lambda: check))
    deadline = time.time() + 5
    while time.time() < deadline and check.getState().contains(pyatspi.STATE_SHOWING):
        time.sleep(0.1)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    window = wait_for("the main window", named("Tarvel v2.0", pyatspi.ROLE_FRAME),
                      lambda: desktop)
    wait_for("the calculate button", named("Изчисли (БДС)"), lambda: window)

    for name, value in (("Инерционен момент на левия ригел, cm4", "1000"),
                        ("Инерционен момент на десния ригел, cm4", "1000"),
                        ("Инерционен момент на колоната, cm4", "1000")):
        set_text(wait_for(name, named(name), lambda: window), value)
    press(find(window, named("Изчисли (БДС)")))
    result = wait_for("the result", named("Коефициент μ"), lambda: window)
    deadline = time.time() + 5
    while time.time() < deadline and text_of(result) == "":
        time.sleep(0.1)
    shown = text_of(result)
    print(f"mu shown: {shown}")
    if shown != "2.11":
        sys.exit(f"expected 2.11, read {shown!r}")

    check_window(desktop, result)

    grid = wait_for("the column's grid", named("Сечения за колоната"), lambda: window)
    table = grid.queryTable()
    cell = table.getAccessibleAt(0, 0)
    print(f"column grid: {table.nRows} rows, first Jx {cell.name!r}")
    if table.nRows != 379 or cell.name != "349.2":
        sys.exit("the grid does not read as the catalogue")

    # The scheme picture is an image that says which scheme it shows.
    scheme = wait_for("the scheme picture", named("Схема на рамката", pyatspi.ROLE_IMAGE),
                      lambda: window)
    print(f"scheme picture: {scheme.description!r}")
    if not scheme.description.startswith("Рамка с два ригела"):
        sys.exit("the scheme picture does not say what it shows")

    # Excluding the left beam through the box's own action, as a screen reader does, hides the
    # left beam's inputs and makes the next press compute the one-beam case.
    exclusion = wait_for("the exclusion box", named("Изключи левия ригел"), lambda: window)
    actions = exclusion.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Toggle" not in names:
        sys.exit(f"the exclusion box offers no toggle, only {names}")
    actions.doAction(names.index("Toggle"))
    left_j = find(window, named("Инерционен момент на левия ригел, cm4"))
    deadline = time.time() + 5
    while time.time() < deadline and left_j is not None \
            and left_j.getState().contains(pyatspi.STATE_SHOWING):
        time.sleep(0.1)
    if left_j is not None and left_j.getState().contains(pyatspi.STATE_SHOWING):
        sys.exit("the left beam's J field is still shown")
    if not scheme.description.startswith("Рамка с десен ригел"):
        sys.exit(f"the picture still says {scheme.description!r}")
    press(find(window, named("Изчисли (БДС)")))
    deadline = time.time() + 5
    while time.time() < deadline and text_of(result) == "2.11":
        time.sleep(0.1)
    print(f"one beam, mu shown: {text_of(result)}")
    if text_of(result) != "2.24":
        sys.exit(f"expected 2.24 for one beam, read {text_of(result)!r}")

    # The About window is announced by its caption; its drawing is an image.
    press(find(window, named("За програмата", pyatspi.ROLE_PUSH_BUTTON)))
    about = wait_for("the About window", named("За програмата", pyatspi.ROLE_DIALOG),
                     lambda: desktop)
    wait_for("the About window's drawing", named("Изкълчена рамка", pyatspi.ROLE_IMAGE),
             lambda: about)
    press(wait_for("the close button", named("Затвори"), lambda: about))
    deadline = time.time() + 5
    while time.time() < deadline and about.getState().contains(pyatspi.STATE_SHOWING):
        time.sleep(0.1)

    press(find(window, named("Изход")))
    yes = wait_for("the exit confirmation", lambda a: a.name in ("Yes", "&Yes")
                   and a.getRole() == pyatspi.ROLE_PUSH_BUTTON, lambda: desktop)
    press(yes)
    print("pressed Yes")


if __name__ == "__main__":
    main()
