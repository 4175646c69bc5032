#!/usr/bin/env bash
# What bash completion offers at the end of a command line, one a line,
# as bash would with the completions in COMPLETIONS_DIR (the programs as
# found on PATH).
#   complete.sh COMPLETIONS_DIR LINE
. /usr/share/bash-completion/bash_completion
dir=$1 line=$2
read -ra COMP_WORDS <<<"$line"
[[ $line == *" " ]] && COMP_WORDS+=("")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE=$line
COMP_POINT=${#line}
. "$dir/${COMP_WORDS[0]}"
spec=$(complete -p "${COMP_WORDS[0]}")
function=${spec#*-F }
function=${function%% *}
"$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
[ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}"
