# The letter rules of one language: reads one word a line (UTF-8, NFC) and prints the word as the
# game spells it, once, or nothing when the word is left out. Works on bytes (any awk, LC_ALL=C).
#   awk -v language=de|fr|es -f letter_rules.awk [FILE]
#
# Every language: 3 to 10 letters, at least one vowel, nothing but the language's letters;
# hyphens, apostrophes, dots and digits leave the word out (a cell holds one letter, and the parts
# joined are no word).
#   de  a-z plus ä ö ü, kept. A capital first letter is lowered: nouns are written so. Any other
#       capital (abbreviations: "ABC", "GmbH"), ß (the letter fonts draw no capital ẞ) and any
#       other accented letter (loanwords: "Café") leave the word out.
#   fr  a-z only: accents and ligatures fold (é è ê ë to e, à â to a, ç to c, î ï to i, ô to o,
#       ù û ü to u, ÿ to y, œ to oe, æ to ae). A capital leaves the word out (the lists write
#       only names so), and so does an accent the table does not fold ("Ångström" "jiú").
#   es  a-z plus ñ, its own letter; á é í ó ú ü fold to plain vowels. A capital leaves it out.
# Two words that fold to one spelling ("pêcher", "pécher") give it once.
BEGIN {
    if (language == "de") {
        split("ä ö ü", kept, " ")
        fold_pairs = ""
        split("Ä ä Ö ö Ü ü", pairs, " ")
        for (i = 1; i < 6; i += 2)
            lower_first[pairs[i]] = pairs[i + 1]
    } else if (language == "fr") {
        split("", kept)
        fold_pairs = "é e è e ê e ë e à a â a ç c î i ï i ô o ù u û u ü u ÿ y œ oe æ ae"
    } else if (language == "es") {
        split("ñ", kept, " ")
        fold_pairs = "á a é e í i ó o ú u ü u"
    } else {
        print "letter_rules.awk: language must be de, fr or es, not \"" language "\"" > "/dev/stderr"
        exit 2
    }
    folds = split(fold_pairs, fold, " ")
}

# The word with its first letter lowered, for a German capital; unchanged otherwise.
function lowered_first(word,    first) {
    if (word ~ /^[A-Z]/)
        return tolower(substr(word, 1, 1)) substr(word, 2)
    first = substr(word, 1, 2)
    if (first in lower_first)
        return lower_first[first] substr(word, 3)
    return word
}

# The word without its multi-byte letters, each replaced by one "x": what is left must be a to z,
# and its length is the number of letters.
function plain(word,    i) {
    for (i in kept)
        gsub(kept[i], "x", word)
    return word
}

{
    word = $0
    # ß, like every letter outside the alphabet, fails the test of what is left below.
    if (language == "de")
        word = lowered_first(word)
    for (i = 1; i < folds; i += 2)
        gsub(fold[i], fold[i + 1], word)
    letters = plain(word)
    if (letters !~ /^[a-z]+$/ || length(letters) < 3 || length(letters) > 10)
        next
    if (word !~ /[aeiouy]/ && !(language == "de" && word ~ /ä|ö|ü/))
        next
    if (!(word in seen)) {
        seen[word] = 1
        print word
    }
}
