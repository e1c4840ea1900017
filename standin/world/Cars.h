#pragma once

#include <span>

#include "standin/world/Call.h"

namespace standin {

std::span<const Words> AllTitles();

/// A believable car that depends on its id alone.
Car MakeCar(int id);
/// The car of a player who has no account here. The same number always gives the same car.
Car Rival(int number);

/// The car of the sender with the id in "car_id". Refuses the command when there is none.
Car& MyCar(const Call& call);

/// The members that most records have for a car: model, colour, picture, level and title.
Json DescribeLooks(const Call& call, const Car& car);
/// The same with its name and tuning.
Json DescribeCar(const Call& call, const Car& car);
/// Everything that "GetCarDetail" answers.
Json DescribeCarDetail(const Call& call, const Car& car);

}  // namespace standin
