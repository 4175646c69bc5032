#!/usr/bin/env bash
# Every program meets the faults around it alike: an ending signal gives
# status 128 + its number (an exit, not a death by the signal), a reader
# that goes away is a reported write error, and input that ends at a fatal
# start-up leaves the failure a failure.
#   fault_policy_test.sh GAME REPLAY WORLD_TOOL WORLD_DIR WORLD_SOURCE
set -uo pipefail
game=$(realpath -m "$1") replay=$(realpath -m "$2") tool=$(realpath -m "$3")
world=$(realpath -m "$4") source=$(realpath -m "$5")
s=$(mktemp -d)
trap 'rm -rf "$s"' EXIT
cd "$s" || exit 1
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# How COMMAND ended when sent SIG while it waits for input that never
# comes: "exit N" or "signal N". Perl tells the two apart, as the shell
# does not.
ended_by() {
  local sig=$1
  shift
  perl -e '
    my ($sig, @cmd) = @ARGV;
    pipe(my $r, my $w) or die;
    my $pid = fork // die;
    if ($pid == 0) {
      open(STDIN, "<&", $r) or die; close $w;
      open(STDOUT, ">", "/dev/null"); open(STDERR, ">", "/dev/null");
      exec @cmd or exit 127;
    }
    close $r;
    # Waiting on its input: asleep in a read, twice in a row.
    my $asleep = 0;
    for (1 .. 600) {
      open(my $st, "<", "/proc/$pid/stat") or last;
      my $state = (split / /, <$st>)[2];
      $asleep = $state eq "S" ? $asleep + 1 : 0;
      last if $asleep == 2 && -s "/proc/$pid/fd/0" == 0;
      select(undef, undef, undef, 0.1);
    }
    kill $sig, $pid;
    waitpid($pid, 0);
    print(($? & 127) ? "signal " . ($? & 127) : "exit " . ($? >> 8));
  ' "$sig" "$@"
}

declare -A number=([INT]=2 [QUIT]=3 [TERM]=15 [HUP]=1)
for sig in INT QUIT TERM HUP; do
  want="exit $((128 + ${number[$sig]}))"
  got=$(ended_by "$sig" "$game" --plain --world "$world" --saves "$s/saves")
  [ "$got" = "$want" ] || fail "plain game, SIG$sig: $got, wanted $want"
  got=$(ended_by "$sig" "$replay" --world "$world" --saves "$s/saves")
  [ "$got" = "$want" ] || fail "replay tool, SIG$sig: $got, wanted $want"
done

# A reader gone before the first write: status 1 and a word on standard
# error, not a silent death by SIGPIPE.
closed_reader() {
  local name=$1
  shift
  local status=0
  perl -e 'pipe(my $r, my $w) or die; close $r; open(STDOUT, ">&", $w) or die; exec @ARGV' \
    "$@" 2>"$s/err" || status=$?
  [ "$status" -eq 1 ] || fail "$name into a closed pipe: status $status, wanted 1"
  grep -q "standard output could not be written" "$s/err" ||
    fail "$name into a closed pipe: no message ($(cat "$s/err"))"
}
closed_reader "plain game" "$game" --plain --world "$world" --saves "$s/saves" < <(yes look)
closed_reader "replay tool" "$replay" --world "$world" --saves "$s/saves" < <(yes look)
closed_reader "world compiler" "$tool" map "$source"

# A world that cannot be read, with no key to answer its "Hit RETURN".
mkdir "$s/broken"
status=0
"$game" --plain --world "$s/broken" --saves "$s/saves" </dev/null >"$s/out" 2>"$s/err" || status=$?
[ "$status" -eq 1 ] || fail "fatal start-up at the end of input: status $status, wanted 1"
grep -q "quorvane:" "$s/err" || fail "fatal start-up at the end of input: no diagnostic"

[ "$failures" -eq 0 ] && echo "all faults met alike"
exit $((failures > 0))
