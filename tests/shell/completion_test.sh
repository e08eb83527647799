#!/usr/bin/env bash
# The bash completion of orvalis-cli, sourced into a plain bash (no
# bash-completion package needed) and asked what a user's TAB would offer.
#   completion_test.sh path/to/orvalis-cli.bash-completion [--avec-bash-completion]
# With --avec-bash-completion, the bash-completion package's functions are
# loaded first, as in a user's interactive shell (its _filedir then lists
# the files of --ani).
set -u
script=$1
if [[ ${2:-} == --avec-bash-completion ]]; then
  # shellcheck source=/dev/null
  source /usr/share/bash-completion/bash_completion || { echo "bash-completion missing"; exit 1; }
fi
# shellcheck source=/dev/null
source "$script" || { echo "cannot source $script"; exit 1; }
complete -p orvalis-cli >/dev/null || { echo "no completion registered for orvalis-cli"; exit 1; }

failures=0
# expect "<command line, the last word being completed>" "<completions, sorted, space-separated>"
expect() {
  local line=$1 want=$2
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _orvalis_cli orvalis-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  got=${got% }
  if [[ $got != "$want" ]]; then
    echo "FAIL: '$line' -> '$got' (expected '$want')"
    failures=$((failures + 1))
  fi
}

expect "orvalis-cli fe" "fetes"
expect "orvalis-cli fetes 2024 --fa" "--familles"
expect "orvalis-cli fetes 2024 --familles J" "JF Juif"
expect "orvalis-cli p" "paques pata pata-annee prenoms"
expect "orvalis-cli a" "aide aujourdhui"
expect "orvalis-cli --v" "--version"
expect "orvalis-cli -" "--help --version -h"
expect "orvalis-cli fetes 2024 --familles JF,C" "JF,Catho JF,Ciel"
expect "orvalis-cli fetes 2024 --familles JF,Catho,Is" "JF,Catho,Islam"
expect "orvalis-cli fetes 2024 --familles JF,J" "JF,Juif"
expect "orvalis-cli fetes 2024 --familles a" "aucune"
expect "orvalis-cli aujourdhui --rappel-familles Or" "Ortho"
expect "orvalis-cli fetes 2024 --format " "entrees groupes liste"
expect "orvalis-cli r" "rdv repartition"
expect "orvalis-cli rdv 2027 --" "--agenda --aujourdhui --fuseau --help"
expect "orvalis-cli mois 2024 7 --affichage s" "saints soleil"
expect "orvalis-cli mois 2024 7 --s" "--second --semaines"
expect "orvalis-cli mois 2024 7 --sem" "--semaines"
expect "orvalis-cli mois 2024 7 --la" "--lat"
expect "orvalis-cli orthodoxe 2023 --j" "--julien"
expect "orvalis-cli convertir --" "--help --jj --monde"
expect "orvalis-cli repartition g" "gregorien"
expect "orvalis-cli paques --h" "--help"
expect "orvalis-cli soleil 21 6 --lat " ""
expect "orvalis-cli chercher noel --f" "--familles --fuseau"
expect "orvalis-cli ec" "eclipses"
expect "orvalis-cli ciel 1/1/2026 --" "--fuseau --help --lat --lon"
expect "orvalis-cli mois 2024 7 --affichage l" "lune"
expect "orvalis-cli ciel 1/1/2026 --fuseau Europe/Par" "Europe/Paris"

# --ani completes file names.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/anniversaires.txt" "$dir/autre.txt"
expect "orvalis-cli fetes 2024 --ani $dir/ann" "$dir/anniversaires.txt"

if ((failures > 0)); then
  echo "$failures completion(s) wrong"
  exit 1
fi
echo "completions as expected"
