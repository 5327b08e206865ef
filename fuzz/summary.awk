# One line of totals from a harness's last libFuzzer progress line ("#RUNS: cov: C ft: F corp: N
# exec/s E ... time: Ts ..."). Fork mode's exec/s covers only the last job, so the average comes
# from the run count and the time.
{
  runs = substr($1, 2) + 0
  for (i = 1; i < NF; i++) {
    if ($i == "cov:") cov = $(i + 1)
    if ($i == "ft:") ft = $(i + 1)
    if ($i == "corp:") corp = $(i + 1)
    if ($i == "time:") secs = $(i + 1) + 0
  }
  printf "%-14s %9d runs in %3ds (%6d/s)  cov %6s  ft %6s  corpus %5s  | %d crash/timeout/oom files in %s\n",
         name, runs, secs, secs ? runs / secs : 0, cov, ft, corp, found, dir
}
