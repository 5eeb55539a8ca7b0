/*
 * Splits one flat table of bone attachments into groups by key, pairing the n-th key with the n-th
 * run of rows.
 */
#include "avatar/BoneAttachTable.h"

namespace {

constexpr int32_t kBoneAttachKeys[] = {300000, 300001};

/// A separator ends each key's group.
const CBoneAttachInfo kBoneAttachTable[] = {
    {21, "Bip01_R_UpperArm", {-1, 1, 0}, {0, 0, 45}, {10, 10, 10}},
    {21, "Bip01_L_Hand", {0, 0, 0}, {0, 0, 0}, {5, 5, 5}},
    {21, "Bip01_R_Hand", {0, 0, 0}, {0, 0, 0}, {5, 5, 5}},
    {21, "Bip01_L_Calf", {0, 0, 0}, {0, 0, 0}, {10, 10, 10}},
    {},
    {7, "Bip01_L_Hand", {0, 0, 0}, {0, 0, 0}, {5, 5, 5}},
    {6, "Bip01_R_Hand", {0, 0, 0}, {0, 0, 0}, {5, 5, 5}},
    {5, "Bip01", {0, 0, 0}, {90, 0, 0}, {20, 20, 20}},
    {73, "Bip01_L_Hand", {0, 0, 0}, {0, 0, 0}, {5, 5, 5}},
    {74, "Bip01_L_Hand", {0, 0, 0}, {0, 0, 0}, {5, 5, 5}},
    {75, "Bip01_L_Hand", {0, 0, 0}, {0, 0, 0}, {5, 5, 5}},
    {},
};

}  // namespace

std::map<int32_t, std::vector<CBoneAttachInfo>> GroupBoneAttachments() {
    std::map<int32_t, std::vector<CBoneAttachInfo>> groups;
    const CBoneAttachInfo* row = kBoneAttachTable;
    for (const int32_t key : kBoneAttachKeys) {
        // `row` carries on from one key to the next, so the table needs one separator for each
        // key, the last included. Here 300000 gets the first four rows and 300001 the next six.
        for (; !row->IsSeparator(); ++row) groups[key].push_back(*row);
        ++row;
    }
    return groups;
}
