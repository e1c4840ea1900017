/*
 * Makes up cars from numbers and describes them for answers. MakeCar seeds a Dice with the car's
 * id and draws one trait after another, so an id gives the same car on each run, and Rival turns a
 * plain number into such an id. MyCar finds the sender's car for commands that read or change it,
 * and DescribeCar adds name and tuning to what DescribeLooks gives.
 */
#include "standin/world/Cars.h"

#include "standin/art/Pictures.h"
#include "standin/world/Dice.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

QString MakeName(Dice& dice) {
    static constexpr const char* heads[] = {"カゼ", "ヨル", "ソラ", "ギン", "アオ", "クロ", "ユキ", "ホシ",
                                            "ナミ", "ツキ", "ハル", "リク", "トラ", "シロ", "アカ", "キリ"};
    static constexpr const char* tails[] = {"マル", "カゲ", "ネコ", "ボシ", "タロウ", "スケ", "ヒメ", "バード",
                                            "ＧＴ", "ＲＳ", "７７", "０１", "号",     "ラン", "丸",   "＠改"};
    // The head is drawn in its own statement because C++ does not fix the order in which the
    // operands of + are evaluated. 16 heads and 16 tails make 256 names, so cars can share one.
    const QString head = dice.Pick(heads);
    return head + dice.Pick(tails);
}

}  // namespace

std::span<const Words> AllTitles() {
    static const Words titles[] = {
        {"期待の新人", "Promising Rookie"},       {"港の常連", "Harbour Regular"},
        {"夜明けの追跡者", "Dawn Chaser"},        {"灯籠通りの主", "Lord of Lantern Street"},
        {"雨上がりの名手", "Wet Road Artist"},    {"杉峠の番人", "Keeper of Cedar Pass"},
        {"ブレーキ知らず", "Stranger to Brakes"}, {"月影のクルーザー", "Moonlight Cruiser"},
        {"百戦錬磨", "Hundred Battles"},          {"週末ドライバー", "Weekend Driver"},
        {"空橋の疾風", "Skybridge Gale"},         {"鋳物町の火花", "Foundry Spark"},
        {"最後の一伸び", "Late Charger"},         {"コーナーの詩人", "Poet of Corners"},
        {"無傷の帰還", "Home Without a Scratch"}, {"始発まで走る", "Out Till First Train"},
    };
    return titles;
}

Car MakeCar(int id) {
    const Tables& tables = Tables::Shipped();
    // Each draw moves the dice on, so adding, dropping or swapping one changes what is drawn after
    // it.
    Dice dice(id);

    // Draws again until the model takes part in time attack, so the table must hold at least one
    // such model.
    const Tables::Model* model = &dice.Pick(tables.models);
    while (!model->inTimeAttack) model = &dice.Pick(tables.models);

    Car car;
    car.id = id;
    car.name = MakeName(dice);
    car.visualModel = model->visualModel;
    car.color = dice.Between(0, art::carColorCount - 1);
    car.level = dice.Between(12, tables.levels.back().id);
    car.tunePower = dice.Between(12, 22);
    // Power of 12 to 22 leaves 22 to 12 for handling. The sum, 34, is what IsFullTuned asks for.
    car.tuneHandling = 34 - car.tunePower;
    car.prefecture = dice.Pick(tables.prefectures).id;
    car.plays = car.level * dice.Between(12, 30);
    car.title = dice.Pick(AllTitles());
    // The current title is also in stock, so HeldTitle can find it again after a change.
    car.stockTitles = {car.title};
    car.picture = art::CarPhotoPath(car.visualModel, car.color, dice.Between(0, art::backdropCount - 1));
    return car;
}

Car Rival(int number) {
    constexpr int firstRivalId = 5'000'000;
    return MakeCar(firstRivalId + number);
}

Car& MyCar(const Call& call) {
    if (Car* car = FindBy(call.MyCard().cars, &Car::id, call.Integer("car_id"))) return *car;
    throw Refusal{Error::NotFound, {"車が見つかりません。", "The car was not found."}};
}

Json DescribeLooks(const Call& call, const Car& car) {
    return {{"visual_model_id", car.visualModel},
            {"default_color", car.color},
            {"img_url", call.PictureUrl(car.picture)},
            {"level", car.level},
            {"title", call.Say(car.title)}};
}

Json DescribeCar(const Call& call, const Car& car) {
    return Json{{"name", car.name}, {"tune_power", car.tunePower}, {"tune_handling", car.tuneHandling}} |
           DescribeLooks(call, car);
}

}  // namespace standin
