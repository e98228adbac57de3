# One meaning per word from WordNet: prints "word<TAB>meaning" for every word of the first file
# that WordNet explains, itself or through its base form, in input order.
#   awk -f meanings.awk WORDS DICT/{noun,verb,adj,adv}.exc DICT/cntlist.rev DICT/index.{noun,verb,adj,adv} \
#       DICT/data.{noun,verb,adj,adv}
# (in that order: each file names what the next ones must keep).
#
# The sense: of each part of speech, the first sense in which the word is written in lower case
# (a sense where it is capitalised is a name: "China" for "china"); of those, the one WordNet's
# tagged texts use most ("run" as the verb, not the baseball score), nouns first on a tie. A word
# WordNet does not list goes by its base form, found as WordNet's own morphology finds it: its
# exception lists ("mice" is "mouse", "went" is "go"), then its detachment rules ("dogs" as the
# noun "dog", "walked" as the verb "walk"). The meaning is the gloss's first definition, without
# examples.

BEGIN {
    # Two short lines under the word; no meaning is cut shorter than one.
    long_meaning = 120
    short_meaning = 40
    part_order = "n v a r"
    # WordNet's detachment rules: part of speech, ending, replacement ("_" for none).
    rules = "n s _;n ses s;n xes x;n zes z;n ches ch;n shes sh;n men man;n ies y;" \
            "v s _;v ies y;v es e;v es _;v ed e;v ed _;v ing e;v ing _;" \
            "a er _;a est _;a er e;a est e"
    rule_count = split(rules, rule, ";")
    split("n 1 v 2 a 3 r 4 s 5", pairs, " ")
    for (i = 1; i < 10; i += 2)
        type_number[pairs[i]] = pairs[i + 1]
    split("noun n verb v adj a adv r", pairs, " ")
    for (i = 1; i < 8; i += 2)
        part_of_name[pairs[i]] = pairs[i + 1]
}

# Which file this is: "exc", "cntlist", "index" or "data", and its part of speech in `part`.
FNR == 1 {
    name = FILENAME
    sub(/.*\//, "", name)
    if (FILENAME == ARGV[1]) {
        kind = "words"
    } else if (name == "cntlist.rev") {
        kind = "cntlist"
    } else {
        split(name, piece, ".")
        if (piece[2] == "exc") {
            kind = "exc"
            part = part_of_name[piece[1]]
        } else {
            kind = piece[1]
            part = part_of_name[piece[2]]
        }
    }
}

# Records a base form of `word` to try as part of speech `as`; group 1 are the exceptions', group 2
# the detachment rules'.
function add_base(word, base, as, group) {
    bases[word, ++base_count[word]] = base
    base_part[word, base_count[word]] = as
    base_group[word, base_count[word]] = group
    wanted_lemma[base] = 1
}

kind == "words" {
    words[++word_count] = $0
    wanted[$0] = 1
    wanted_lemma[$0] = 1
    next
}

# An exception list: an inflected form, then its base forms.
kind == "exc" {
    if ($1 in wanted)
        for (i = 2; i <= NF; i++)
            add_base($1, $i, part, 1)
    next
}

# The detachment rules come after the exceptions, as in WordNet's own search.
function add_rule_bases(word,    i, r, ending, base) {
    for (i = 1; i <= rule_count; i++) {
        split(rule[i], r, " ")
        ending = r[2]
        if (length(word) <= length(ending) || substr(word, length(word) - length(ending) + 1) != ending)
            continue
        base = substr(word, 1, length(word) - length(ending)) (r[3] == "_" ? "" : r[3])
        add_base(word, base, r[1], 2)
        # "stopped", "running", "bigger": the doubled consonant goes too.
        if (r[3] == "_" && r[1] != "n" && base ~ /(bb|dd|gg|ll|mm|nn|pp|rr|tt)$/)
            add_base(word, substr(base, 1, length(base) - 1), r[1], 2)
    }
}

# cntlist.rev: sense key, sense number, how often the tagged texts use the sense. The sense
# numbers do not always follow the index files' order ("next"), so the key, made again from the
# synset (sense_key), finds the count.
kind == "cntlist" {
    if (!rules_added) {
        for (k = 1; k <= word_count; k++)
            add_rule_bases(words[k])
        rules_added = 1
    }
    if (substr($1, 1, index($1, "%") - 1) in wanted_lemma)
        key_tags[$1] = $3
    next
}

# The files start with a licence whose lines start with spaces.
/^ / { next }

# index.*: lemma, part of speech, synset count, ..., then the synsets' offsets in sense order.
kind == "index" {
    if (!($1 in wanted_lemma))
        next
    senses = $3
    sense_count[$1, part] = senses
    for (i = 1; i <= senses; i++) {
        offset = $(NF - senses + i)
        sense_offset[$1, part, i] = offset
        needed[part, offset] = 1
    }
    next
}

# data.*: offset, lexicographer file, synset type, word count (hex), words with their lex ids, ...
# then " | " and the gloss.
# Pointers are four fields each: symbol, offset, part of speech, source and target.
kind == "data" {
    n = hex($4)
    if (part == "a") {
        # Any adjective may head the cluster of a satellite that is needed.
        first_word[$1] = tolower($5)
        first_lex_id[$1] = hex($6)
    }
    if (!((part, $1) in needed))
        next
    written = " "
    for (i = 0; i < n; i++) {
        w = $(5 + 2 * i)
        sub(/\([a-z]*\)$/, "", w)  # adjective markers: "big(a)"
        written = written w " "
        lex_id[part, $1, w] = hex($(6 + 2 * i))
    }
    synset_words[part, $1] = written
    pointer_count = $(5 + 2 * n) + 0
    synset_pointers[part, $1] = pointer_count
    synset_type[part, $1] = $3
    synset_file[part, $1] = $2
    for (i = 0; i < pointer_count; i++)
        if ($(6 + 2 * n + 4 * i) == "&")
            synset_head[part, $1] = $(7 + 2 * n + 4 * i)
    synset_gloss[part, $1] = substr($0, index($0, " | ") + 3)
}

# The sense key of lemma in the synset: lemma%type:file:lex id:head word:head id, where only an
# adjective satellite names its cluster's head.
function sense_key(lemma, as, offset,    type, head, key) {
    type = synset_type[as, offset]
    key = sprintf("%s%%%d:%s:%02d:", lemma, type_number[type], synset_file[as, offset], lex_id[as, offset, lemma])
    if (type != "s")
        return key ":"
    head = synset_head[as, offset]
    return key sprintf("%s:%02d", first_word[head], first_lex_id[head])
}

function hex(text,    value, i) {
    value = 0
    for (i = 1; i <= length(text); i++)
        value = value * 16 + index("0123456789abcdef", tolower(substr(text, i, 1))) - 1
    return value
}

# The sense of lemma as part of speech `as` that its tagged texts use most, among those in which it
# is written in lower case: WordNet's first such sense. When none is tagged, WordNet's order says
# little ("chess" is a grass first, then the game): a sense with five times the relations to other
# senses, and ten more, is the central one and goes first. Sets found_tags and found_gloss and
# returns 1, or returns 0.
function first_sense(lemma, as,    number, offset, found, tagged, pointers, best_pointers) {
    found = 0
    for (number = 1; number <= sense_count[lemma, as]; number++) {
        offset = sense_offset[lemma, as, number]
        if (index(synset_words[as, offset], " " lemma " ") == 0)
            continue
        tagged = key_tags[sense_key(lemma, as, offset)] + 0
        pointers = synset_pointers[as, offset]
        if (!found || tagged > found_tags ||
            (tagged == 0 && found_tags == 0 && pointers >= 5 * best_pointers && pointers >= best_pointers + 10)) {
            found = 1
            found_tags = tagged
            best_pointers = pointers
            found_gloss = synset_gloss[as, offset]
        }
    }
    return found
}

# Takes lemma as part of speech `as` when its sense beats the best so far: a definition of more
# than one word beats a bare synonym ("bear" is the animal before it is "have"), then the tags.
function consider(lemma, as,    meaning, worded) {
    if (!first_sense(lemma, as))
        return
    meaning = first_definition(found_gloss)
    if (meaning == "")
        return
    worded = index(meaning, " ") > 0
    if (best_meaning == "" || worded > best_worded || (worded == best_worded && found_tags > best_tags)) {
        best_tags = found_tags
        best_worded = worded
        best_meaning = meaning
    }
}

# The gloss's first definition: up to its first "; " (definitions and examples are joined by it),
# without an example, spaces or stops at its ends. One that is longer than two short lines loses
# its remarks in brackets, then what follows the last clause boundary that leaves enough.
function first_definition(gloss) {
    gloss = first_clause(gloss)
    gsub(/`/, "'", gloss)
    gloss = trimmed(gloss)
    if (length(gloss) > long_meaning) {
        while (gsub(/ *\([^()]*\)/, "", gloss) > 0)
            ;
        gloss = trimmed(gloss)
    }
    if (length(gloss) > long_meaning) {
        gloss = trimmed(substr(gloss, 1, last_boundary(gloss) - 1))
        # A cut before "having" may leave "... or" behind.
        while (sub(/ (and|or|of|with|by|in|to|for|from|as|a|an|the)$/, "", gloss) > 0)
            ;
    }
    return gloss
}

# The text up to its first "; " or ": " outside brackets and quotes.
function first_clause(text,    i, c, depth, quoted) {
    depth = 0
    quoted = 0
    for (i = 1; i < length(text); i++) {
        c = substr(text, i, 1)
        # An example joined by a comma or a colon, or without the space: "strong and sharp;"the".
        if (c == "\"" && !quoted && depth == 0 && substr(text, 1, i - 1) ~ /[;,:] *$/) {
            text = substr(text, 1, i - 1)
            sub(/[;,:] *$/, "", text)
            return text
        }
        if (c == "\"")
            quoted = !quoted
        else if (c == "(" && !quoted)
            depth++
        else if (c == ")" && !quoted && depth > 0)
            depth--
        else if (c == ";" && depth == 0 && !quoted && substr(text, i + 1, 1) == " ")
            return substr(text, 1, i - 1)
        # What follows a colon lists kinds or examples: "...no ability to roar: domestic cats".
        else if (c == ":" && depth == 0 && !quoted && substr(text, i + 1, 1) == " " && i > 20)
            return substr(text, 1, i - 1)
    }
    return text
}

function trimmed(text) {
    sub(/^[ ;:,]+/, "", text)
    sub(/[ ;:,]+$/, "", text)
    return text
}

# Where the text may end, at most long_meaning bytes in and no fewer than short_meaning: before
# the last clause in that range that starts with a comma, a colon or a relative word ("that",
# "having"), else before the last "and", "with", "by" and the like, else before the last space.
function last_boundary(text,    at) {
    at = last_mark(text, ", |: | that | which | who | where | having ")
    if (at == 0)
        at = last_mark(text, " and | or | with | for | by | in | to | from | as ")
    for (at = at > 0 ? at : long_meaning + 1; at > short_meaning; at--)
        if (substr(text, at, 1) == " " || substr(text, at, 1) == ",")
            return at
    return long_meaning + 1
}

# The last position in the range where one of the marks (joined by "|") starts, or 0.
function last_mark(text, joined,    marks, n, i, at, best) {
    n = split(joined, marks, "|")
    best = 0
    for (i = 1; i <= n; i++)
        for (at = short_meaning; at + length(marks[i]) - 1 <= long_meaning + 1; at++)
            if (at > best && substr(text, at, length(marks[i])) == marks[i])
                best = at
    return best
}

END {
    parts = split(part_order, part_list, " ")
    for (k = 1; k <= word_count; k++) {
        word = words[k]
        best_meaning = ""
        for (p = 1; p <= parts; p++)
            consider(word, part_list[p])
        # A word of its own first ("saw" the tool), then its base forms by the exceptions ("went"
        # as "go"), then by the rules.
        for (group = 1; best_meaning == "" && group <= 2; group++)
            for (i = 1; i <= base_count[word]; i++)
                if (base_group[word, i] == group)
                    consider(bases[word, i], base_part[word, i])
        if (best_meaning != "")
            print word "\t" best_meaning
    }
}
