# Reads the goals, then the benchmarks' CSV, and prints a row for each benchmark.

function Unquoted(text) { gsub(/"/, "", text); return text }

# "median_ms" and 4.25 give "median 4.25 ms", followed by any goal.
function Figure(benchmark, figure, value,    text, unit, i) {
  text = figure
  if (match(text, /_(ms|MiB|percent|seconds)$/)) {
    unit = " " substr(text, RSTART + 1)
    text = substr(text, 1, RSTART - 1)
  }
  gsub(/_/, " ", text)
  sub(/ percent/, "%", unit)
  text = text " " sprintf(value >= 100 ? "%.0f" : "%.3g", value) unit
  for (i = 1; i <= goals; i++) {
    if (goalFigure[i] != figure || !index(benchmark, goalBenchmark[i])) continue
    verdict = value > goalMost[i] || verdict == "MISS" ? "MISS" : "ok"
    return text (value > goalMost[i] ? " (OVER " : " (") goalMost[i] ")"
  }
  return text
}

BEGIN {
  row = "%-4s  %-36s %s\n"
  printf row, "", "benchmark", "figures (goal)"
  ms["ns"] = 1e-6; ms["us"] = 1e-3; ms["ms"] = 1
  firstCounter = 11
}
FILENAME != "-" {
  if (/^#/) next
  split($0, word, " ")
  goalBenchmark[++goals] = word[1]; goalFigure[goals] = word[2]; goalMost[goals] = word[3] + 0
  next
}
$1 == "name" { split($0, heading, ","); next }
{
  name = Unquoted($1)
  gsub(/\/(iterations:[0-9]+|real_time|manual_time)/, "", name)
  if ($9 == "true") { printf row, "FAIL", name, Unquoted($10); failed = 1; next }
  verdict = ""
  # A benchmark with figures of its own says nothing by how long it ran.
  figures = NF < firstCounter ? Figure(name, "time_ms", $3 * ms[$5]) : ""
  for (i = firstCounter; i <= NF; i++)
    figures = figures (figures ? ", " : "") Figure(name, Unquoted(heading[i]), $i + 0)
  printf row, verdict, name, figures
  misses += verdict == "MISS"
}
END {
  printf "%d missed a goal.\n", misses
  exit failed
}
