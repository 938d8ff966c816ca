#!/usr/bin/env python3
"""Start-up of the desktop against a bare Qt 6 program showing one Chinese
label: both started in turn on the offscreen platform, each ending as soon
as its window is shown (QUORVEL_QUIT_WHEN_SHOWN=1). Prints the medians of
wall time and peak memory and their ratios."""
import os
import statistics
import sys
import tempfile
import time


def run(program, env):
    start = time.perf_counter()
    quiet = [(os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    pid = os.posix_spawn(program, [program], env, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program} failed with status {status}")
    return elapsed * 1000, usage.ru_maxrss / 1024  # ms, MB


def main():
    bin_dir = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    desktop = os.path.join(bin_dir, "quorvel")
    bare = os.path.join(bin_dir, "quorvel_bare_label")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QUORVEL_QUIT_WHEN_SHOWN="1")
    # QUORVEL_STARTUP_PRELOAD=LIB: the desktop starts with LIB loaded as well
    # (libcurl: start-up as it was before the HTTP client was loaded on demand).
    desktop_env = dict(env)
    if os.environ.get("QUORVEL_STARTUP_PRELOAD"):
        desktop_env["LD_PRELOAD"] = os.environ["QUORVEL_STARTUP_PRELOAD"]
    env.pop("LD_PRELOAD", None)
    with tempfile.TemporaryDirectory() as home:
        env["HOME"] = home  # no user's Qt settings or caches
        desktop_env["HOME"] = home
        envs = {bare: env, desktop: desktop_env}
        for program in (bare, desktop):  # warm the file cache
            run(program, envs[program])
        times = {bare: [], desktop: []}
        memory = {bare: [], desktop: []}
        for _ in range(rounds):
            for program in (bare, desktop):
                ms, mb = run(program, envs[program])
                times[program].append(ms)
                memory[program].append(mb)
    t_bare, t_desk = statistics.median(times[bare]), statistics.median(times[desktop])
    m_bare, m_desk = statistics.median(memory[bare]), statistics.median(memory[desktop])
    print(f"rounds: {rounds}")
    print(f"bare label : {t_bare:7.1f} ms  {m_bare:6.1f} MB")
    print(f"main window: {t_desk:7.1f} ms  {m_desk:6.1f} MB")
    print(f"ratio      : {t_desk / t_bare:7.2f} x time  {m_desk / m_bare:5.2f} x memory  (goal: <= 1.5 x time, <= 1.3 x memory)")


if __name__ == "__main__":
    main()
