#pragma once
// The cities the planner shows besides the home and the There city: every
// city of the list with a check box; the home and the There city are always
// in and cannot be unticked.

#include <QListWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "data/app_state.h"

namespace horavia {

class plan_city_list : public QListWidget {
    Q_OBJECT

public:
    // Ticks the cities named in `ticked` (table names) besides the two.
    plan_city_list(const app_state& state, std::int32_t home_ind, std::int32_t there_ind,
                   const std::vector<std::string>& ticked, QWidget* parent = nullptr);

    // The home city, the There city unless it is the home city, then the
    // ticked ones in list order.
    std::vector<std::int32_t> chosen_cities() const;
    // Ticks or unticks a city as a click on its box does.
    void set_ticked(std::int32_t city_ind, bool ticked);
    // The table names of the ticked cities besides the home and the There city.
    std::vector<std::string> ticked_names() const;

signals:
    void cities_changed();

private:
    std::int32_t home_ind_;
    std::int32_t there_ind_;
    std::vector<std::string> names_; // table names, by city index
};

} // namespace horavia
