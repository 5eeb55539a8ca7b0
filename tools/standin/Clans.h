#pragma once

#include <array>
#include <map>

#include "net/msg/Family.h"
#include "standin/Players.h"

/// The players' families. Who belongs to one is in each player's sheet; a family's record also keeps the members and
/// applicants who are not players of the directory, so that the channel's lists stay as they are. Reach them as
/// `server.State<StandInClans>()`.
struct StandInClans {
    StandInClans();

    FamilyRecord* Find(int32_t id);
    FamilyRecord* FindByName(std::string_view name);
    int32_t NextId() { return m_nNextId++; }

    std::vector<FamilyRecord> families;

    /// What a family has bought in the family shop and placed in its room.
    struct Goods {
        /// Furniture and props by item code, in the order bought.
        std::vector<int32_t> owned;
        /// By furniture kind (sign-in board, message board, notice board, clock, treasury): the placed item code, or
        /// none for the piece that every family has.
        std::array<int32_t, 5> placed{};
    };
    /// By family id; a family without an entry owns nothing.
    std::map<int32_t, Goods> goods;
    /// Which family's room each player of the directory is in, by nickname.
    std::map<std::string, int32_t> inRoom;

private:
    int32_t m_nNextId = 100;
};

/// The family that an account beginning with "head" leads, with a vice head, managers and members of its own.
constexpr int32_t kDawnFamilyId = 3;
constexpr std::string_view kDawnFamilyName = "晨曦之舞";
/// Closed to visitors.
constexpr std::string_view kClosedFamilyName = "星光秘境";

/// What an account's name makes of its family: "solo" none, "vice" the home family's vice head, "head" the head of
/// its own family; everyone else is a member of the home family.
void ShapeFamilyAccount(StandInPlayer& player);
