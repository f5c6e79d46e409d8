#!/bin/sh
# Builds the benchmarks (Release) into build-bench, runs every program listed
# by bench/CMakeLists.txt, and judges each result against the target that the
# benchmark states itself (bench/paired.h): a ratio to its baseline from the
# same run, or a limit in ms whose breach is a STALL. Each benchmark is
# repeated REPETITIONS times (default 5, at least 3); the figures are medians,
# and the machine's load average when each run began and ended stands beside
# them. Extra arguments go to every benchmark program (--benchmark_filter=...).
#
# Exit status: 0 every target met; 1 a target missed (a STALL included);
# 2 a benchmark failed or reported an error. Needs cmake, Qt 6, Google
# Benchmark and python3.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
out="$build/bench-results"
repetitions=${REPETITIONS:-5}
if [ "$repetitions" -lt 3 ]; then
    echo "REPETITIONS must be at least 3: the figures are medians" >&2
    exit 2
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGUI_ZEBRIX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target benchmarks >/dev/null
rm -rf "$out"
mkdir -p "$out"

failed=""
while read -r program; do
    [ -n "$program" ] || continue
    name=$(basename "$program")
    echo "running $name ..."
    load_start=$(cut -d' ' -f1 /proc/loadavg)
    if ! "$program" --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true \
        --benchmark_display_aggregates_only=true \
        --benchmark_out="$out/$name.json" --benchmark_out_format=json "$@" \
        >"$out/$name.txt" 2>"$out/$name.log"; then
        echo "$name failed; see $out/$name.log"
        failed="$failed $name"
    fi
    echo "$load_start $(cut -d' ' -f1 /proc/loadavg)" >"$out/$name.load"
done <"$build/bench/benchmarks.txt"

python3 - "$out" "$(nproc)" "$failed" "$build/bench/benchmarks.txt" <<'EOF'
import json, os, re, sys

out, cpus, failed, listed = sys.argv[1], sys.argv[2], sys.argv[3].split(), sys.argv[4]
PARAMETERS = ("iterations:", "min_time:", "min_warmup_time:", "repeats:", "threads:")
MODES = ("manual_time", "real_time", "process_time")

def short(run_name):
    # "startup_process/iterations:20/manual_time" -> "startup_process"
    return "/".join(p for p in run_name.split("/") if p not in MODES and not p.startswith(PARAMETERS))

missed, errors = 0, [f"{name}: the program failed" for name in failed]
print(f"\n{cpus} CPUs; load average (1 min) at the start and end of each run in [ ]")
def in_order(name):  # "save/1000" before "save/10000"
    return [int(p) if p.isdigit() else p for p in re.split(r"(\d+)", name)]

for program in (os.path.basename(line.strip()) for line in open(listed) if line.strip()):
    if program in failed:
        continue
    results = f"{out}/{program}.json"
    if not os.path.exists(results) or os.path.getsize(results) == 0:
        continue  # every benchmark of the program filtered out
    try:
        runs = json.load(open(results))["benchmarks"]
    except (ValueError, KeyError):
        errors.append(f"{program}: unreadable results")
        continue
    if not runs:
        continue  # every benchmark of the program filtered out
    start, end = open(f"{out}/{program}.load").read().split()
    print(f"\n{program}  [program {start} -> {end}]")
    names, median, reps = [], {}, {}
    for run in runs:
        name = short(run["run_name"])
        if name not in names:
            names.append(name)
        if run.get("error_occurred"):
            errors.append(f"{name}: {run.get('error_message')}")
        elif run.get("aggregate_name") == "median":
            median[name] = run
        elif run.get("run_type") == "iteration":
            reps.setdefault(name, []).append(run)
    for name in sorted(names, key=in_order):
        if name not in median:
            if not any(e.startswith(name + ":") for e in errors):
                errors.append(f"{name}: no median (fewer than 2 repetitions?)")
            continue
        c, its = median[name], reps.get(name, [])
        loads = [r["load_start"] for r in its if "load_start" in r] + [r["load_end"] for r in its if "load_end" in r]
        load = f"[{min(loads):.2f}-{max(loads):.2f}]" if loads else f"[{start}-{end}]"
        if "ratio" in c:
            spread = sorted(r["ratio"] for r in its if "ratio" in r)
            line = f"  {name}: {c['ratio']:.2f} x baseline"
            detail = [f"CPU time {c['cpu_ratio']:.2f} x"] if "cpu_ratio" in c else []
            if "baseline_ms" in c and "real_time" in c:
                ms = c["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[c["time_unit"]]
                detail.insert(0, f"{ms:.1f} ms against {c['baseline_ms']:.1f} ms")
            if spread:
                detail.append(f"{len(spread)} runs {spread[0]:.2f}-{spread[-1]:.2f}")
            if "target" in c:
                # Both clocks must meet the target: the wall clock for what
                # the user waits, the CPU time for what the machine's load
                # cannot move.
                ok = c["ratio"] <= c["target"] and c.get("cpu_ratio", 0) <= c["target"]
                missed += not ok
                line += f" (target <= {c['target']:g}; {'; '.join(detail)}) {load}{'' if ok else '  MISSED'}"
            else:
                line += f" (reported; {'; '.join(detail)}) {load}"
            print(line)
        for key in sorted(k for k in c if k.endswith("_limit")):
            figure = key[: -len("_limit")]
            value, limit = c.get(figure, float("nan")), c[key]
            ok = value < limit  # False for a missing figure (nan)
            missed += not ok
            baseline = c.get("baseline_" + figure)
            beside = f"baseline {baseline:.2f}; " if baseline is not None else ""
            print(f"  {name} {figure}: {value:.2f} ({beside}limit < {limit:g}) {load}{'' if ok else '  STALL'}")
        for key in sorted(k for k in c if k.endswith("_target") and k != "target"):
            figure = key[: -len("_target")]
            ours, theirs, target = c.get(figure, float("nan")), c.get("baseline_" + figure, 0), c[key]
            ok = theirs > 0 and ours / theirs <= target
            missed += not ok
            ratio = f"{ours / theirs:.2f} x" if theirs > 0 else "no baseline"
            print(f"  {name} {figure}: {ours:.2f} (baseline {theirs:.2f}, {ratio}; target <= {target:g}) {load}{'' if ok else '  MISSED'}")
        for key in sorted(k for k in c if k.startswith("baseline_")):
            figure = key[len("baseline_"):]
            if figure in c and figure + "_limit" not in c and figure + "_target" not in c and figure != "ms":
                ours, theirs = c[figure], c[key]
                ratio = f", {ours / theirs:.2f} x, {ours - theirs:+.2f}" if theirs else ""
                print(f"  {name} {figure}: {ours:.2f} (baseline {theirs:.2f}{ratio}) {load}")
for error in errors:
    print(f"ERROR {error}")
print(f"\n{missed} target(s) missed (a STALL counts as one); raw results in {out}")
sys.exit(2 if errors else 1 if missed else 0)
EOF
