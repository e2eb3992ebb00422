/*
 * Turns short unit descriptions into the comma-separated text of a unit table, so a test states
 * only the values it cares about.
 */
#pragma once

#include <string>
#include <vector>

namespace tarnovel_test {

// One row of a small unit table for tests.
struct UnitSpec {
    std::string id;
    int soft = 0, hard = 0, magic = 0;
    std::string armour = "SOFT";
    int defence = 0;
    std::string critical = "0";
    std::string role = "INFANTRY";
    std::string abilities = "";
};

// The fields must follow the order of the header. Rows are joined by CRLF with none after the
// last. critical is put in quotes so that it may hold commas; the other texts must not.
inline std::string unitTable(const std::vector<UnitSpec>& units) {
    std::string text =
        "ID,NAME,ROLE,UNIT_TYPE,CATEGORY,ARMATURE,ATK_SOFT,ATK_HARD,ATK_MAGIC,ATK_TYPE,ARMOR_TYPE,"
        "DEF_GROUND,CRITICAL,FIRST_ATTACK,MIN_ATK_RNG,MAX_ATK_RNG,AMMO,MOV_RNG,FUEL,MOV_TYPE,ABILITIES";
    for (const auto& u : units)
        text += "\r\n" + u.id + "," + u.id + " name," + u.role + ",GROUND,INFANTRY,Units/" + u.id + "," +
                std::to_string(u.soft) + "," + std::to_string(u.hard) + "," + std::to_string(u.magic) +
                ",SWORD," + u.armour + "," + std::to_string(u.defence) + ",\"" + u.critical +
                "\",0.1,1,1,10,3,99,FOOT," + u.abilities;
    return text;
}

} // namespace tarnovel_test
