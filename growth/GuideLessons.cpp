/*
 * Supplies the guide's fixed lesson texts, each with its pointer target and typing time. The list
 * is built on the first call and lives until the program ends, so callers may keep the reference;
 * its order is the lesson order.
 */
#include "growth/GuideLessons.h"

namespace game {

const std::vector<GuideLesson>& guide_lessons() {
    static const std::vector<GuideLesson> lessons = {
        {GuideTarget::None,
         "伟大的虫群主宰，欢迎降临星巢！\n请允许我为您展示这片等待入侵的星图。", 1.5},
        {GuideTarget::Mining,
         "【采矿】母星上的矿场会不断产出矿石，工虫运回后即可收获星币。用星币解锁更多矿场，再把它们升级吧！", 1.5},
        {GuideTarget::Explore,
         "【探索】消耗探索点，就能发现新的星球或奇遇事件。探索点会随时间自动恢复，记得常来看看！", 1.5},
        {GuideTarget::Buff,
         "【强化】星尘能换来强大的加成：提高星币收益、发现星球的几率，还有更多惊喜。", 1.5},
        {GuideTarget::Battle,
         "【入侵】派出虫族小队征战星图！开采对应的矿石，就能解锁新的虫族单位。", 1.5},
        {GuideTarget::Gift,
         "【宝箱】入侵胜利会赢得资源宝箱，里面有物资和基因碎片，能让虫族单位变得更强。", 1.5},
        {GuideTarget::None, "去吧，主宰！群星终将臣服于虫群！", 1.0},
    };
    return lessons;
}

}  // namespace game
