/*
 * Fills a check list with one row per city and turns its ticks into city indices for the planner
 * and table names for the next opening. Each row carries its city's index, which is also the
 * position in names_, and a changed row reaches the owner as cities_changed.
 */
#include "gui/planner/plan_city_list.h"

#include <algorithm>

#include "data/shown_names.h"
#include "gui/services/text_qt.h"
#include "platform/text_codec.h"

namespace horavia {

plan_city_list::plan_city_list(const app_state& state, std::int32_t home_ind, std::int32_t there_ind,
                               const std::vector<std::string>& ticked, QWidget* parent)
    : QListWidget(parent), home_ind_(home_ind), there_ind_(there_ind) {
    setObjectName(QStringLiteral("PlanCitiesList"));
    setAccessibleName(tr("Cities"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (std::int32_t i = 0; i < state.data.city_count; ++i) {
        const std::string& name = city_at(state.data, i).name;
        names_.push_back(name);
        auto* item = new QListWidgetItem(to_qstring(shown_city_name(city_at(state.data, i))), this);
        item->setData(Qt::UserRole, i);
        const bool fixed = i == home_ind || i == there_ind;
        // Matched by table name, not the shown one, so a remembered name that no city bears any
        // more is ignored.
        const bool was_ticked = std::find(ticked.begin(), ticked.end(), name) != ticked.end();
        // Without ItemIsEnabled a click cannot untick the row, and set_ticked passes it over.
        item->setFlags(fixed ? Qt::ItemIsUserCheckable : (Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
        item->setCheckState(fixed || was_ticked ? Qt::Checked : Qt::Unchecked);
        if (fixed)
            item->setToolTip(i == home_ind ? tr("The home city") : tr("The There city"));
    }
    // Connected after the loop, since setting up the rows above changes items too.
    connect(this, &QListWidget::itemChanged, this, [this] { emit cities_changed(); });
}

std::vector<std::int32_t> plan_city_list::chosen_cities() const {
    // Home goes first because plan_form takes the first name for its heading and the first cell
    // for the Here clock.
    std::vector<std::int32_t> cities{home_ind_};
    if (there_ind_ != home_ind_)
        cities.push_back(there_ind_);
    for (int r = 0; r < count(); ++r) {
        const QListWidgetItem* i = item(r);
        const std::int32_t city = i->data(Qt::UserRole).toInt();
        // The fixed rows are checked as well and would be added twice: home 4, There 1 and ticks
        // on 0 and 6 give 4, 1, 0, 6.
        if (city != home_ind_ && city != there_ind_ && i->checkState() == Qt::Checked)
            cities.push_back(city);
    }
    return cities;
}

std::vector<std::string> plan_city_list::ticked_names() const {
    std::vector<std::string> names;
    for (std::int32_t city : chosen_cities()) {
        if (city != home_ind_ && city != there_ind_)
            names.push_back(names_[static_cast<std::size_t>(city)]);
    }
    return names;
}

void plan_city_list::set_ticked(std::int32_t city_ind, bool ticked) {
    for (int r = 0; r < count(); ++r) {
        QListWidgetItem* i = item(r);
        if (i->data(Qt::UserRole).toInt() == city_ind && (i->flags() & Qt::ItemIsEnabled))
            i->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace horavia
