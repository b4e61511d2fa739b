import Kit

DailyOfferHolder {
    color: Theme.orange
}
