VoteBallotPage {
    titleKey: "vote_candidates"
}
