# The answers: the common words (third file) without the inflected forms whose stem is one of them
# too, unless the form is in level 10 (first file) and a word of its own in WordNet's tagged texts
# (second file). Prints the words kept, in input order.
#   awk -f drop_inflections.awk LEVEL10 TAGGED COMMON
FILENAME == ARGV[1] { level10[$0] = 1; next }
FILENAME == ARGV[2] { tagged[$0] = 1; next }
{ words[++count] = $0; common[$0] = 1 }

function listed(stem) { return stem in common }

# Whether the word, less an ending of `cut` letters, is a common word: as it is, with an e
# ("baked", "making"), or with one of a doubled consonant ("stopped", "running"). The e comes back
# only on a stem of three letters or more: "seed", "shed" and "thing" are no forms of "see", "she"
# and "the".
function stem_listed(word, cut,    stem) {
    stem = substr(word, 1, length(word) - cut)
    if (listed(stem) || (length(stem) >= 3 && listed(stem "e")))
        return 1
    return stem ~ /(bb|dd|ff|gg|ll|mm|nn|pp|rr|ss|tt|zz)$/ && listed(substr(stem, 1, length(stem) - 1))
}

function inflected(word) {
    if (word ~ /ies$/ && listed(substr(word, 1, length(word) - 3) "y"))
        return 1
    if (word ~ /ied$/ && listed(substr(word, 1, length(word) - 3) "y"))
        return 1
    if (word ~ /ying$/ && listed(substr(word, 1, length(word) - 4) "ie"))
        return 1
    if (word ~ /es$/ && listed(substr(word, 1, length(word) - 2)))
        return 1
    if (word ~ /[^s]s$/ && listed(substr(word, 1, length(word) - 1)))
        return 1
    if (word ~ /ed$/ && stem_listed(word, 2))
        return 1
    if (word ~ /ing$/ && stem_listed(word, 3))
        return 1
    return 0
}

END {
    for (i = 1; i <= count; i++) {
        word = words[i]
        if (!inflected(word) || ((word in level10) && (word in tagged)))
            print word
    }
}
