#!/usr/bin/env python3
"""Time the generator against the tools a team would otherwise run over a tree,
and against a baseline build of the generator.

Generates Objective-C trees with the shared corpus generator at sizes S, 2S,
4S and 8S (deterministic for a seed), and on the same trees, in the same run,
times:

  tool(1 core)   the generator pinned to one core (taskset -c 0)
  tool(2 cores)  the generator pinned to two cores (taskset -c 0,1)
  tool(all)      the generator on every core
  no-op          a second run of the generator on unchanged sources
  ctags          Universal Ctags, one core:
                 ctags -R --languages=ObjectiveC --langmap=ObjectiveC:+.h -f /dev/null
  grep           grep -rc KL_ATTRIBUTE, one core (a floor: every byte read once)

and with --baseline PATH, a second generator executable (the build of the
commit before a change, say):

  base(1 core)   the baseline pinned to one core
  base(all)      the baseline on every core
  base no-op     a second run of the baseline on unchanged sources

A generator runs into an empty destination folder, the no-op run into the
one that the run on every core has just filled; the baseline has folders of
its own. What a generator prints is discarded. --tool-args and --baseline-args
append arguments to each command line of the tool or of the baseline;
--skip-references leaves out ctags and grep.

It takes the median wall time of several runs (in rounds of one run of each
measurement of every tree, after one round that is not counted, so that a slow
spell of the machine falls on all alike; each run of the baseline comes right
next to the same run of the tool, the two swapping places every other round)
and prints per tree:

  size, MB             the tree and the megabytes of its .m and .h files
  tool 1 core, tool all  wall time, peak memory (maximum resident set of the
                       process) and MB/s
  2 cores, no-op       wall time
  ctags 1 core, grep   wall time (and peak memory of ctags)
  1c/ctags, all/ctags, 1c/grep
                       time of the tool over the time of ctags or grep
  1c/2c, 1c/all        speed-up of the tool from one core to two or to every core

then the scaling ratio time(8S)/time(S) of the tool and of ctags against a
limit of 1.1 times the size ratio. With a baseline, a second table follows:

  base 1 core, base all  wall time and peak memory of the baseline
  base no-op           wall time
  1c t/b, all t/b, no-op t/b
                       time of the tool over the time of the baseline in the
                       same kind of run: above 1 the tool is slower
  mem t/b              peak memory of the tool over that of the baseline, on
                       every core

and a line per kind (1 core, all cores, no-op, peak memory) with the geometric
mean of that ratio over the sizes, its lowest and highest value, and in words
how much more or less time (or memory) the tool takes. It does all of this for
a single file and one of 8 times its size as well.

This is a benchmark, not a test: CI does not run it.

Usage: bench/compare_tools.py [--tool PATH] [--tool-args ARGS]
                              [--baseline PATH] [--baseline-args ARGS]
                              [--work DIR] [--base-files N] [--scales 1,2,4,8]
                              [--runs N] [--single-mb N] [--skip-references]
                              [--synth PATH]

A change is measured against the build of the commit before it with

  bench/compare_tools.py --tool build-release/KELPAttributesCodeGenerator \\
      --baseline ../before/build-release/KELPAttributesCodeGenerator --skip-references

--tool-args and --baseline-args are split as a shell would: --tool-args
"-warnings" measures a new switch against a baseline that does not know it.
A few per cent either way can be the machine: a run with the tool itself as
the baseline shows how far two identical binaries differ. --runs counts the
runs of each measurement (default 9). The corpus generator is --synth PATH,
else $KELP_SYNTH, else ../shared/corpus/synth.py next to the repository.
"""
import argparse
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Options whose value is a command line of its own and so may start with a hyphen.
PASSED_ON = ("--tool-args", "--baseline-args")


def find_synth(explicit):
    candidates = [explicit, os.environ.get("KELP_SYNTH"),
                  os.path.join(REPO, "..", "shared", "corpus", "synth.py")]
    for candidate in candidates:
        if candidate and os.path.isfile(candidate):
            return os.path.abspath(candidate)
    sys.exit("cannot find the corpus generator synth.py: pass --synth PATH or set KELP_SYNTH")


def executable(path, option):
    path = os.path.abspath(path)
    if not (os.path.isfile(path) and os.access(path, os.X_OK)):
        sys.exit(f"{option}: {path} is not an executable file")
    return path


def ensure_tool(explicit):
    if explicit:
        return executable(explicit, "--tool")
    build = os.path.join(REPO, "build-release")
    tool = os.path.join(build, "KELPAttributesCodeGenerator")
    subprocess.run(["cmake", "-S", REPO, "-B", build, "-DCMAKE_BUILD_TYPE=Release", "-DKELP_TESTS=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "--target", "KELPAttributesCodeGenerator"], check=True,
                   stdout=subprocess.DEVNULL)
    return tool


def ensure_ctags():
    if shutil.which("ctags"):
        return
    if os.geteuid() == 0:
        subprocess.run(["apt-get", "install", "-y", "universal-ctags"], check=True)
    else:
        sys.exit("Universal Ctags is missing: sudo apt-get install -y universal-ctags")


def run_measured(argv, statuses):
    """Wall seconds and peak resident memory (KiB) of one process.

    The memory comes from /usr/bin/time: the rusage of a child forked from
    this interpreter would count the interpreter's own pages as well. An exit
    status outside `statuses` stops the script: a generator that refused its
    arguments would otherwise be timed as a very fast one."""
    with tempfile.NamedTemporaryFile("r") as report:
        start = time.perf_counter()
        process = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name] + argv,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
        if process.returncode not in statuses:
            sys.exit(f"failed with status {process.returncode}: {shlex.join(argv)}")
        lines = [line for line in report.read().split() if line.strip().isdigit()]
    return elapsed, int(lines[-1]) if lines else 0


def medians_of_rounds(runs, turns):
    """Median wall time and peak memory of each measurement.

    The measurements take turns: each round runs every one of them once, so
    that a slow spell of the machine falls on all of them alike instead of on
    whichever happened to be running (this matters on shared virtual
    machines, whose speed can change by a third within minutes). `turns` is a
    list of dicts, each mapping names to (make_argv, before, statuses), `before`
    being None or a function run, untimed, ahead of each run, and `statuses`
    the exit statuses that mean the run did its work. The measurements of a
    turn run back to back, in the reverse order every other round: a run of the
    baseline shares the turn of the same run of the tool, so that the two find
    the machine alike and neither always goes first."""
    measurements = {name: measurement for turn in turns for name, measurement in turn.items()}
    times = {name: [] for name in measurements}
    memory = {name: 0 for name in measurements}
    # A first round that is not counted: a virtual machine that was idle runs
    # slowly for a while once it is loaded again.
    for round_index in range(runs + 1):
        for turn in turns:
            order = list(turn.items())
            if round_index % 2:
                order.reverse()
            for name, (make_argv, before, statuses) in order:
                if before:
                    before()
                # Written and deleted files leave the kernel work to do later (write-
                # back, the journal), partly on the core a run is pinned to: done
                # now, it is no part of the next measurement.
                os.sync()
                elapsed, peak = run_measured(make_argv(), statuses)
                if round_index == 0:
                    continue
                times[name].append(elapsed)
                memory[name] = max(memory[name], peak)
    return {name: (statistics.median(times[name]), memory[name]) for name in measurements}


def source_bytes(tree):
    total = 0
    for folder, _, names in os.walk(tree):
        for name in names:
            if name.endswith(".m") or name.endswith(".h"):
                total += os.path.getsize(os.path.join(folder, name))
    return total


def tree_measurements(label, tree, tool, baseline, work, cores, references):
    """The turns of the measurements of one tree (see medians_of_rounds), and a
    function that removes its destinations. `tool` and `baseline` are a
    generator's executable and its extra arguments, `baseline` None when there
    is none; `references` says whether ctags and grep are measured too."""
    destinations = []

    def generator(executable_and_extra, owner):
        """A generator's command line into a destination folder of its own, and
        a function that empties that folder."""
        executable_path, extra = executable_and_extra
        destination = os.path.join(work, f"dst-{owner}-{label}")
        destinations.append(destination)

        def fresh_destination():
            shutil.rmtree(destination, ignore_errors=True)
            os.makedirs(destination)

        return [executable_path, "-src=" + tree, "-dst=" + destination] + extra, fresh_destination

    def remove_destinations():
        for destination in destinations:
            shutil.rmtree(destination, ignore_errors=True)

    one = ["taskset", "-c", "0"]
    # Two cores stand for the smallest machine a team builds on.
    two = ["taskset", "-c", "0,1"] if cores >= 2 else one
    tool_argv, tool_destination = generator(tool, "tool")
    one_core = {(label, "tool1"): (lambda: one + tool_argv, tool_destination, (0,))}
    two_cores = {(label, "tool2"): (lambda: two + tool_argv, tool_destination, (0,))}
    # The no-op run follows a run on every core, which fills the destination.
    every_core = {(label, "toolN"): (lambda: tool_argv, tool_destination, (0,))}
    no_op = {(label, "noop"): (lambda: tool_argv, None, (0,))}
    if baseline:
        base_argv, base_destination = generator(baseline, "base")
        one_core[(label, "base1")] = (lambda: one + base_argv, base_destination, (0,))
        every_core[(label, "baseN")] = (lambda: base_argv, base_destination, (0,))
        no_op[(label, "basenoop")] = (lambda: base_argv, None, (0,))
    turns = [one_core, two_cores, every_core, no_op]
    if references:
        turns += [
            {(label, "ctags"): (lambda: one + ["ctags", "-R", "--languages=ObjectiveC", "--langmap=ObjectiveC:+.h",
                                               "-f", "/dev/null", tree], None, (0,))},
            # grep answers 1 when no file has a match.
            {(label, "grep"): (lambda: one + ["grep", "-rc", "KL_ATTRIBUTE", tree], None, (0, 1))},
        ]
    return turns, remove_destinations


def measure_trees(trees, tool, baseline, work, runs, cores, references):
    """Rows of results for (label, folder) pairs. All of them are measured in
    the same rounds, so that the scaling ratio between two rows compares runs
    made at the same time."""
    turns, cleanups = [], []
    for label, tree in trees:
        tree_turns, cleanup = tree_measurements(label, tree, tool, baseline, work, cores, references)
        turns += tree_turns
        cleanups.append(cleanup)
    try:
        medians = medians_of_rounds(runs, turns)
    finally:
        for cleanup in cleanups:
            cleanup()
    rows = []
    for label, tree in trees:
        results = {"bytes": source_bytes(tree)}
        results.update({name: value for (row, name), value in medians.items() if row == label})
        rows.append((label, results))
    return rows


def table_line(groups):
    """Columns in groups: a bar between groups, a space within one."""
    return " | ".join(" ".join(group) for group in groups)


def print_table(title, rows, cores, references):
    print(f"\n{title} (median wall time, peak memory; {cores} cores)")
    header = [[f"{'size':>6}", f"{'MB':>8}"], [f"{'tool 1 core':>18}", f"{'MB/s':>7}"], [f"{'2 cores':>8}"],
              [f"{'tool all':>18}", f"{'MB/s':>7}"], [f"{'no-op':>8}"]]
    speed_ups = [f"{'1c/2c':>6}", f"{'1c/all':>7}"]
    if references:
        header += [[f"{'ctags 1 core':>18}"], [f"{'grep':>8}"],
                   [f"{'1c/ctags':>8}", f"{'all/ctags':>9}", f"{'1c/grep':>8}"] + speed_ups]
    else:
        header.append(speed_ups)
    print(table_line(header))
    print("-" * len(table_line(header)))
    for label, r in rows:
        mb = r["bytes"] / 1e6
        t1, m1 = r["tool1"]
        t2, _ = r["tool2"]
        tn, mn = r["toolN"]
        cells = [[f"{label:>6}", f"{mb:8.1f}"], [f"{t1:7.3f}s {m1 / 1024:7.1f}MiB", f"{mb / t1:7.1f}"],
                 [f"{t2:7.3f}s"], [f"{tn:7.3f}s {mn / 1024:7.1f}MiB", f"{mb / tn:7.1f}"], [f"{r['noop'][0]:7.3f}s"]]
        speed_ups = [f"{t1 / t2:6.2f}", f"{t1 / tn:7.2f}"]
        if references:
            tc, mc = r["ctags"]
            tg, _ = r["grep"]
            cells += [[f"{tc:7.3f}s {mc / 1024:7.1f}MiB"], [f"{tg:7.3f}s"],
                      [f"{t1 / tc:8.2f}", f"{tn / tc:9.2f}", f"{t1 / tg:8.1f}"] + speed_ups]
        else:
            cells.append(speed_ups)
        print(table_line(cells))
    if len(rows) > 1:
        (first_label, first), (last_label, last) = rows[0], rows[-1]
        size_ratio = last["bytes"] / first["bytes"]
        scaled = [("tool1", "tool 1 core"), ("toolN", "tool all cores")] + ([("ctags", "ctags")] if references else [])
        for key, name in scaled:
            ratio = last[key][0] / first[key][0]
            print(f"scaling {name}: time({last_label})/time({first_label}) = {ratio:.2f} "
                  f"for a size ratio of {size_ratio:.2f} (limit {1.1 * size_ratio:.2f})")


def compared(ratio, quantity):
    """A ratio tool/baseline of times ("time") or of peak memory ("memory") in words."""
    verb = "takes" if quantity == "time" else "uses"
    change = abs(ratio - 1) * 100
    if change < 0.05:
        return f"the tool {verb} as much {quantity} as the baseline"
    words = f"the tool {verb} {change:.1f} % {'more' if ratio > 1 else 'less'} {quantity} than the baseline"
    if quantity == "time":
        words += ": slower" if ratio > 1 else ": faster"
    return words


def print_baseline_table(title, rows):
    print(f"\n{title}: tool against baseline (median wall time, peak memory; t/b is tool over baseline, "
          f"above 1 when the tool is slower or larger)")
    header = [[f"{'size':>6}", f"{'MB':>8}"], [f"{'base 1 core':>18}", f"{'1c t/b':>7}"],
              [f"{'base all':>18}", f"{'all t/b':>7}", f"{'mem t/b':>7}"], [f"{'base no-op':>10}", f"{'no-op t/b':>9}"]]
    print(table_line(header))
    print("-" * len(table_line(header)))
    for label, r in rows:
        b1, m1 = r["base1"]
        bn, mn = r["baseN"]
        bz, _ = r["basenoop"]
        print(table_line([[f"{label:>6}", f"{r['bytes'] / 1e6:8.1f}"],
                          [f"{b1:7.3f}s {m1 / 1024:7.1f}MiB", f"{r['tool1'][0] / b1:7.3f}"],
                          [f"{bn:7.3f}s {mn / 1024:7.1f}MiB", f"{r['toolN'][0] / bn:7.3f}",
                           f"{r['toolN'][1] / mn:7.3f}"],
                          [f"{bz:9.3f}s", f"{r['noop'][0] / bz:9.3f}"]]))
    # Ratios multiply, so their mean is the geometric one: 2 on one size and 0.5
    # on another make 1, not 1.25.
    kinds = [("1 core", "tool1", "base1", 0, "time"), ("all cores", "toolN", "baseN", 0, "time"),
             ("no-op", "noop", "basenoop", 0, "time"), ("peak memory, all cores", "toolN", "baseN", 1, "memory")]
    for name, tool_key, base_key, index, quantity in kinds:
        ratios = [r[tool_key][index] / r[base_key][index] for _, r in rows]
        mean = statistics.geometric_mean(ratios)
        print(f"tool/baseline, {name}: {mean:.3f} (geometric mean over {len(rows)} sizes, "
              f"from {min(ratios):.3f} to {max(ratios):.3f}): {compared(mean, quantity)}")


def joined_to_options(argv):
    """The command line with each value of PASSED_ON joined to its option by
    `=`: argparse takes a separate word that starts with a hyphen for an option
    of its own, which would refuse `--tool-args -warnings`."""
    joined = []
    words = iter(argv)
    for word in words:
        value = next(words, None) if word in PASSED_ON else None
        joined.append(word if value is None else f"{word}={value}")
    return joined


def split_arguments(parser, option, text):
    try:
        return shlex.split(text)
    except ValueError as error:
        parser.error(f"{option}: {error}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", help="generator executable (default: build a Release build in build-release/)")
    parser.add_argument("--tool-args", default="", metavar="ARGS",
                        help="arguments appended to every command line of the tool, split as a shell would")
    parser.add_argument("--baseline", metavar="PATH",
                        help="a second generator executable measured in the same rounds, "
                             "e.g. the build of the commit before a change")
    parser.add_argument("--baseline-args", default="", metavar="ARGS",
                        help="arguments appended to every command line of the baseline, split as a shell would")
    parser.add_argument("--work", default=os.path.join(tempfile.gettempdir(), "kelp-bench"),
                        help="folder for the generated trees")
    parser.add_argument("--base-files", type=int, default=700, help="units of the size S tree (700 is about 20 MB)")
    parser.add_argument("--scales", default="1,2,4,8")
    parser.add_argument("--runs", type=int, default=9, help="runs of each measurement whose median is taken")
    parser.add_argument("--single-mb", type=int, default=2, help="size of the single-file case in MB")
    parser.add_argument("--skip-references", action="store_true", help="leave out ctags and grep")
    parser.add_argument("--synth", help="path of the corpus generator synth.py")
    args = parser.parse_args(joined_to_options(sys.argv[1:]))
    if args.runs < 1:
        parser.error("--runs: at least 1")
    if args.baseline_args and not args.baseline:
        parser.error("--baseline-args needs --baseline")
    tool_extra = split_arguments(parser, "--tool-args", args.tool_args)
    baseline_extra = split_arguments(parser, "--baseline-args", args.baseline_args)
    references = not args.skip_references

    synth = find_synth(args.synth)
    baseline = (executable(args.baseline, "--baseline"), baseline_extra) if args.baseline else None
    tool = (ensure_tool(args.tool), tool_extra)
    if references:
        ensure_ctags()
    os.makedirs(args.work, exist_ok=True)
    cores = os.cpu_count()
    print(f"tool:     {shlex.join([tool[0], '-src=TREE', '-dst=DIR'] + tool[1])}")
    if baseline:
        print(f"baseline: {shlex.join([baseline[0], '-src=TREE', '-dst=DIR'] + baseline[1])}")
    print(f"{args.runs} run{'s' if args.runs > 1 else ''} of each measurement, after one that is not counted; "
          f"{cores} cores")
    scales = [int(s) for s in args.scales.split(",")]

    trees = []
    for scale in scales:
        tree = os.path.join(args.work, f"tree-{scale}S")
        if not os.path.isdir(tree):
            subprocess.run([sys.executable, synth, tree, "--files", str(args.base_files), "--scale", str(scale),
                            "--force"], check=True, stdout=subprocess.DEVNULL)
        trees.append((f"{scale}S", tree))
    rows = measure_trees(trees, tool, baseline, args.work, args.runs, cores, references)
    print_table("Trees", rows, cores, references)
    if baseline:
        print_baseline_table("Trees", rows)

    big = os.path.join(args.work, "single")
    small_mb, large_mb = args.single_mb, 8 * args.single_mb
    if not os.path.isdir(big):
        subprocess.run([sys.executable, synth, big, "--files", "0", "--stress", "big", "--big-mb",
                        f"{small_mb},{large_mb}", "--force"], check=True, stdout=subprocess.DEVNULL)
    singles = []
    for mb in (small_mb, large_mb):
        folder = os.path.join(args.work, f"single-{mb}MB")
        if not os.path.isdir(folder):
            os.makedirs(folder)
            shutil.copy(os.path.join(big, "big", f"Big{mb}MB.m"), folder)
        singles.append((f"{mb}MB", folder))
    rows = measure_trees(singles, tool, baseline, args.work, args.runs, cores, references)
    print_table("Single file", rows, cores, references)
    if baseline:
        print_baseline_table("Single file", rows)


if __name__ == "__main__":
    main()
