/*
 * Builds one sample lottery and stores it through the same table that the real one uses.
 */
#include "model/master/MScratch.h"

namespace velmor {

void MScratch::SetStubData() {
    MScratch sample{.expiration_start_at = 40,
                    .expiration_close_at = 40,
                    .img_url = "https://images.example/scratch/banner.png",
                    .car_item_id = 40,
                    .stamp_rate = 10,
                    .nameplate_rate = 10,
                    .meter_rate = 10,
                    .title_rate = 10,
                    .car_rate = 10,
                    .carparts_rate = 10};
    // The id belongs to the base class, which a designated initializer cannot name, so it is set
    // afterwards.
    sample.id = 1;
    ReplaceAll(sample);
}

}  // namespace velmor
