#!/bin/sh
# Builds the benchmarks (Release) into build-bench, runs them, and prints each
# result as a ratio to its baseline from the same run, then the peak memory of
# the program against a bare Qt window. Needs cmake, Qt 6, Google Benchmark
# and python3. Extra arguments go to every benchmark binary.
# REPETITIONS (default 5) sets how often each benchmark is repeated; the
# figures are the medians.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
out="$build/bench-results"
repetitions=${REPETITIONS:-5}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGUI_ZEBRIX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" \
    --target bench_save bench_add_files bench_startup bare_window GUI_ZEBRIX >/dev/null
mkdir -p "$out"

for bench in bench_save bench_add_files bench_startup; do
    echo "running $bench ..."
    "$build/bench/$bench" --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true \
        --benchmark_out="$out/$bench.json" --benchmark_out_format=json "$@" \
        >"$out/$bench.txt" 2>"$out/$bench.log" ||
        { echo "$bench failed; see $out/$bench.log"; exit 1; }
done

# Peak resident memory (VmHWM) of a program kept running offscreen for 1 s.
peak_kib() {
    QT_QPA_PLATFORM=offscreen "$1" 2>/dev/null &
    pid=$!
    sleep 1
    kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "${kib:-0}"  # 0: the program had already stopped
}
program_kib=$(peak_kib "$build/app/GUI_ZEBRIX")
bare_kib=$(peak_kib "$build/bench/bare_window")

python3 - "$out" "$program_kib" "$bare_kib" <<'EOF'
import json, sys

out, program_kib, bare_kib = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
median, errors = {}, {}
for bench in ("bench_save", "bench_add_files", "bench_startup"):
    for run in json.load(open(f"{out}/{bench}.json"))["benchmarks"]:
        # "add_files/ListBox1/20000/manual_time" -> "add_files/ListBox1/20000"
        name = "/".join(p for p in run["run_name"].split("/") if ":" not in p and p != "manual_time")
        if run.get("error_occurred"):
            errors[name] = run.get("error_message")
        elif run.get("aggregate_name") == "median":
            median[name] = run

def ms(name):
    run = median[name]
    return run["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]

def value(name, counter):
    return median[name][counter] if name in median else float("nan")

missed = 0
def ratio_line(label, ratio, target, unit="x baseline", note=""):
    global missed
    ok = ratio <= target  # False for a missing result (nan)
    missed += not ok
    print(f"{label}: {ratio:.2f} {unit} (target <= {target}{note}){'' if ok else '  MISSED'}")

def paired_line(label, name, target):
    ratio_line(label, value(name, "ratio"), target,
               note=f"; CPU time {value(name, 'cpu_ratio'):.2f} x")

print()
for size in (1000, 10000, 100000):
    paired_line(f"save {size} entries", f"save/{size}", 1.25)
growth = ms("save/100000") / ms("save/10000") if "save/100000" in median and "save/10000" in median else float("nan")
cpu_growth = value("save/100000", "cpu_ms") / value("save/10000", "cpu_ms")
baseline_growth = value("save/100000", "baseline_ms") / value("save/10000", "baseline_ms")
ratio_line("save growth 10000 -> 100000 entries", growth, 11, "x the cost",
           f"; CPU time {cpu_growth:.2f} x; the baseline's own {baseline_growth:.2f} x")
paired_line("add 20000 files", "add_files/20000", 1.5)
paired_line("start-up to first paint", "startup", 1.3)
print(f"  (widgets: TForm1 {value('startup', 'widgets'):.0f},"
      f" bare window {value('startup', 'baseline_widgets'):.0f})")

print("\n100000 entries, ms per operation (no visible stall: each < 100 ms)")
print(f"  {'operation':<28}{'ListBox1':>10}{'baseline':>10}")
for label, name in (("append (Add files)", "add_files/100000"),
                    ("scroll one step (mean)", "scroll_steps/100000"),
                    ("scroll one step (slowest)", "scroll_steps/100000"),
                    ("scroll to bottom", "scroll_to_bottom/100000"),
                    ("select all", "select_all/100000")):
    if name not in median:
        ours = plain = float("nan")
    elif "slowest" in label:
        ours, plain = value(name, "slowest_step_ms"), value(name, "baseline_slowest_step_ms")
    else:
        per = value(name, "steps") if "step" in label else 1
        ours, plain = ms(name) / per, value(name, "baseline_ms") / per
    print(f"  {label:<28}{ours:>10.2f}{plain:>10.2f}{'' if ours < 100 else '  STALL'}")

if program_kib and bare_kib:
    print(f"\npeak memory: GUI_ZEBRIX {program_kib / 1024:.1f} MiB, bare Qt window {bare_kib / 1024:.1f} MiB"
          f" ({program_kib / bare_kib:.2f} x, +{(program_kib - bare_kib) / 1024:.1f} MiB)")
else:
    print("\npeak memory: not measured, a program stopped within its first second")
for name, error in errors.items():
    print(f"ERROR {name}: {error}")
print(f"\n{missed} target(s) missed; raw results in {out}")
sys.exit(1 if errors else 0)
EOF
