"""The string table "My/lang" and the keys on the interface texts that follow the language.

    wire(scenes) -> scenes   puts a LocalizationText with its key on every Text whose words are
                             an English entry below (called once from generate.py)
    table_text() -> str      the file: one "key=Chinese=English" line per entry

Texts that code rewrites while the game runs (the counters, the car button's two faces) stay out
of the table, and so do the help pages: a table text cannot hold a line feed or "=".
"""
from wiring_player import add

TABLE_PATH = "resources/My/lang"

# key, Chinese, English (the English exactly as the scenes write it).
STRINGS = [
    # start-up, logo and end
    ("notice_title", "健康游戏忠告", "Healthy gaming notice"),
    ("notice_text", "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。",
     "Play in moderation. Too much gaming harms your health. Take breaks and rest well."),
    ("title", "锁着的房子", "LOCKED HOUSE"),
    ("tagline_logo", "五天之内逃出去。", "Five days to get out."),
    ("tagline_menu", "五天之内逃出去", "Five days to get out"),
    ("end_escaped", "你逃出去了。", "You got out."),
    ("end_unnoticed", "你逃出去了。她从未察觉。", "You got out. She never noticed."),
    # main menu
    ("touch_to_play", "点击开始", "Touch to play"),
    ("play", "开始", "Play"),
    ("help", "帮助", "Help"),
    ("quit", "退出", "Quit"),
    ("more_games", "更多游戏", "More games"),
    ("privacy", "隐私", "Privacy"),
    ("privacy_text", "你的设置只保存在本设备上。", "We store your settings on this device only."),
    ("accept", "同意", "Accept"),
    ("reject", "拒绝", "Reject"),
    ("back", "返回", "Back"),
    ("close", "关闭", "Close"),
    ("choose_start", "选择开始方式", "Choose how to start"),
    ("continue", "继续", "Continue"),
    ("new_start", "重新开始", "New start"),
    ("options", "选项", "Options"),
    ("difficulty", "难度", "Difficulty"),
    ("fog", "更暗的视野（雾）", "Darker view (fog)"),
    ("extra_lock", "额外的锁", "Extra lock"),
    ("nightmare", "噩梦", "Nightmare"),
    ("music", "音乐", "Music"),
    ("graphics", "画质", "Graphics"),
    ("sensitivity", "视角灵敏度", "Look sensitivity"),
    ("desc_extreme", "有雾、额外的锁和更快的追捕者", "Fog, an extra lock and a fast pursuer"),
    ("desc_hard", "她更快，看得更远", "She is quicker and sees further"),
    ("desc_easy", "她很慢，而且健忘", "She is slow and forgetful"),
    ("desc_practice", "没有她的房子：熟悉道路", "The house without her: learn the way"),
    ("loading", "加载中。", "Loading."),
    # the house: pause, days and endings
    ("paused", "暂停", "Paused"),
    ("main_menu", "主菜单", "Main menu"),
    ("day1", "第一天", "Day 1"),
    ("day2", "第二天", "Day 2"),
    ("day3", "第三天", "Day 3"),
    ("day4", "第四天", "Day 4"),
    ("day5", "第五天", "Day 5"),
    ("day5_last", "第五天——最后一天", "Day 5 - the last day"),
    ("day6", "第六天", "Day 6"),
    ("extra_day", "你多得了一天", "You got an extra day"),
    ("game_over", "游戏结束", "GAME OVER"),
    ("practice_away", "练习：她不在", "Practice: she is away"),
    ("she_is_gone", "她暂时走了", "She is gone for now"),
    ("have_to_get_out", "你必须逃出去", "You have to get out"),
    ("broke_out", "你冲了出去。你逃脱了。", "You broke out. You got away."),
    ("keep_holding", "按住以跳过", "Keep holding to skip"),
    ("all_books", "你找到了所有的书", "You have found all the books"),
    # the house: buttons
    ("open", "打开", "Open"),
    ("place", "放置", "Place"),
    ("fill", "加油", "Fill"),
    ("start", "启动", "Start"),
    ("forward", "前进", "Forward"),
    ("reverse", "倒车", "Reverse"),
    # the house: hints
    ("get_closer", "再靠近一点", "Get closer"),
    ("need_hammer", "你需要一把锤子", "You need a hammer"),
    ("need_screwdriver", "你需要一把螺丝刀", "You need a screwdriver"),
    ("need_wrench", "你需要一把扳手", "You need a wrench"),
    ("need_cutter", "你需要能剪断的东西", "You need something to cut with"),
    ("need_car_key", "你需要车钥匙", "You need the car key"),
    ("need_code", "你需要密码", "You need the code"),
    ("need_crossbow", "你需要弩", "You need the crossbow"),
    ("need_shotgun", "你需要猎枪", "You need the shotgun"),
    ("shotgun_loaded", "猎枪已上膛", "The shotgun is loaded"),
    ("spray_empty", "喷雾用完了", "The spray is empty"),
    ("plank_bridge", "木板可以架过这个洞", "A plank could bridge the hole"),
    ("spark_plug_missing", "少了一个火花塞", "A spark plug is missing"),
    ("engine_part_missing", "少了一个发动机零件", "An engine part is missing"),
    ("empty_plate", "一个空盘子", "An empty plate"),
    ("find_switch", "找到开关", "Find the switch"),
    ("needs_battery", "它需要电池", "It needs a battery"),
    ("needs_padlock_key", "它需要挂锁钥匙", "It needs a padlock key"),
    ("needs_remote", "它需要遥控器", "It needs a remote control"),
    ("needs_special_key", "它需要一把特殊的钥匙", "It needs a special key"),
    ("put_something", "也许可以在这里放点东西", "Maybe put something here"),
    ("garage_first", "先打开车库门", "Open the garage port first"),
    ("pieces_missing", "还缺几块", "Pieces are missing"),
    ("cut_here", "这里有东西可以剪断", "Something could be cut here"),
    ("something_inside", "里面有东西", "Something is inside"),
    ("missing_here", "这里少了什么", "Something is missing here"),
    ("cabinet_key", "柜子需要钥匙", "The cabinet needs a key"),
    ("car_no_battery", "车没有电瓶", "The car has no battery"),
    ("car_wont_start", "车发动不了", "The car will not start"),
    ("door_still_locked", "门还锁着", "The door is still locked"),
    ("door_needs_key", "这扇门需要它的钥匙", "The door needs its key"),
    ("garage_locked", "车库门锁着", "The garage port is locked"),
    ("playhouse_locked", "游戏屋锁着", "The playhouse is locked"),
    ("safe_locked", "保险箱锁着", "The safe is locked"),
    ("tank_empty", "油箱是空的", "The tank is empty"),
    ("winch_no_handle", "绞盘没有摇柄", "The winch has no handle"),
    # the house: item names
    ("item_ammo", "弹药", "Ammo"),
    ("item_battery", "电池", "Battery"),
    ("item_book", "书", "Book"),
    ("item_car_battery", "汽车电瓶", "Car battery"),
    ("item_car_key", "车钥匙", "Car key"),
    ("item_cogwheel", "齿轮", "Cogwheel"),
    ("item_crank", "摇柄", "Crank"),
    ("item_crossbow", "弩", "Crossbow"),
    ("item_engine_part", "发动机零件", "Engine part"),
    ("item_gasoline", "汽油桶", "Gasoline can"),
    ("item_hammer", "锤子", "Hammer"),
    ("item_house_key", "房门钥匙", "House key"),
    ("item_meat", "肉", "Meat"),
    ("item_melon", "西瓜", "Melon"),
    ("item_padlock_code", "挂锁密码", "Padlock code"),
    ("item_padlock_key", "挂锁钥匙", "Padlock key"),
    ("item_shotgun_part", "猎枪零件", "Part of a shotgun"),
    ("item_pepper_spray", "防狼喷雾", "Pepper spray"),
    ("item_picture_piece", "画的碎片", "Picture piece"),
    ("item_plank", "木板", "Plank"),
    ("item_playhouse_key", "游戏屋钥匙", "Playhouse key"),
    ("item_remote", "遥控器", "Remote control"),
    ("item_safe_key", "保险箱钥匙", "Safe key"),
    ("item_screwdriver", "螺丝刀", "Screwdriver"),
    ("item_shotgun", "猎枪", "Shotgun"),
    ("item_spark_plug", "火花塞", "Spark plug"),
    ("item_special_key", "特殊钥匙", "Special key"),
    ("item_teddy", "泰迪熊", "Teddy bear"),
    ("item_dart", "麻醉镖", "Tranquilizer dart"),
    ("item_weapon_cabinet_key", "武器柜钥匙", "Weapon cabinet key"),
    ("item_winch_handle", "绞盘摇柄", "Winch handle"),
    ("item_wire_cutter", "剪线钳", "Wire cutter"),
    ("item_wrench", "扳手", "Wrench"),
]


def _check():
    seen = set()
    for key, zh, en in STRINGS:
        assert key not in seen, f"repeated key {key}"
        seen.add(key)
        for words in (key, zh, en):
            assert words and "=" not in words and "\n" not in words and "\r" not in words, (key, words)


def table_text():
    _check()
    return "\n".join(f"{key}={zh}={en}" for key, zh, en in STRINGS)


def _wire_object(o, key_of, used):
    texts = [c for c in o.get("components", []) if c["type"] == "Text"]
    localized = any(c["type"] == "LocalizationText" for c in o.get("components", []))
    for t in texts:
        key = key_of.get(t.get("text"))
        if key and not localized:
            add(o, "LocalizationText", key=key)
            used.add(key)
    for child in o.get("children", []):
        _wire_object(child, key_of, used)


def wire(scenes):
    key_of = {en: key for key, _zh, en in STRINGS}
    assert len(key_of) == len(STRINGS), "two keys share their English words"
    used = set()
    for scene in scenes.values():
        for root in scene["objects"]:
            _wire_object(root, key_of, used)
    unused = sorted(set(key_of.values()) - used)
    assert not unused, f"table entries no scene shows: {unused}"
    return scenes
