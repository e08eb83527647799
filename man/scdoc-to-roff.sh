#!/bin/sh
# scdoc-to-roff.sh SCDOC IN OUT: the manual page IN (scdoc) made into roff in
# OUT. The pages are French: English hyphenation rules would cut their words
# wrongly, so hyphenation is turned off once the page's title has set up the
# man macros (which turn it back on).
set -e
"$1" <"$2" | sed '/^\.TH /a .nh' >"$3.tmp"
mv "$3.tmp" "$3"
