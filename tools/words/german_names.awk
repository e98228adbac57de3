# The entries of the German word list taken for proper names ("Anna", "Boston"), as written there,
# one a line. German capitalises every noun, so a capital says nothing by itself; a name is a
# capitalised entry that
#   - has none of a noun's forms in the list: no ending e, en, n, es, nen, se, sen, in or innen
#     added to it, nor is it such a form of another entry ("Frau": "Frauen"; "Augen": "Auge"),
#   - is spelled alike in the frequency lists of at least three other languages (the third file:
#     one lower-case word a line, each written once for every language it is in): names travel
#     unchanged, most words do not,
#   - is no English word (the second file, English accepted words): "Hotel", "Taxi", "Baby",
#   - and does not end a compound of the list: "Musik" ends "Popmusik", a name ends none.
#   awk -f german_names.awk GERMAN_LIST ENGLISH_ACCEPTED OTHER_LANGUAGES
FILENAME == ARGV[1] {
    entry[$0] = 1
    entries[++count] = $0
    next
}
FILENAME == ARGV[2] { english[$0] = 1; next }
{ languages[$0]++ }

# The word with its first letter in lower case (A-Z, Ä, Ö, Ü).
function lowered(word,    first) {
    if (word ~ /^[A-Z]/)
        return tolower(substr(word, 1, 1)) substr(word, 2)
    first = substr(word, 1, 2)
    if (first == "Ä") return "ä" substr(word, 3)
    if (first == "Ö") return "ö" substr(word, 3)
    if (first == "Ü") return "ü" substr(word, 3)
    return word
}

function capitalised(word) { return word ~ /^([A-Z]|Ä|Ö|Ü)[a-zäöüß]/ }

function has_noun_forms(word,    low, i, ending, stem) {
    low = lowered(word)
    for (i = 1; i <= ending_count; i++) {
        ending = endings[i]
        if ((word ending) in entry || (low ending) in entry)
            return 1
        if (length(word) > length(ending) + 2 && substr(word, length(word) - length(ending) + 1) == ending) {
            stem = substr(word, 1, length(word) - length(ending))
            if (stem in entry)
                return 1
        }
    }
    return 0
}

END {
    ending_count = split("e en n es nen se sen in innen", endings, " ")
    # The tails of compounds: what follows a head of three letters or more that is an entry itself
    # (or with the joining s: "Arbeits|zimmer").
    for (i = 1; i <= count; i++) {
        word = entries[i]
        for (cut = 3; cut <= length(word) - 3; cut++) {
            head = substr(word, 1, cut)
            if (head in entry || lowered(head) in entry || (head "s") in entry)
                tail[substr(word, cut + 1)] = 1
        }
    }
    for (i = 1; i <= count; i++) {
        word = entries[i]
        if (!capitalised(word) || has_noun_forms(word))
            continue
        low = lowered(word)
        if (languages[low] >= 3 && !(low in english) && !(low in tail))
            print word
    }
}
