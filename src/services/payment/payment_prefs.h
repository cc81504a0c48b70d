// The settings of the payment flows and their devices.
#pragma once

#include "store/pref_keys.h"

namespace vanu::prefs {

inline constexpr TextPref cardTerminalIp{"IP", "0"};
inline constexpr TextPref cardTerminalPort{"PORT", "0"};

inline constexpr TextPref hitUser{"USER", "0"};
inline constexpr TextPref hitStation{"STATION", "0"};
inline constexpr TextPref hitDeviceId{"DEVICE_ID", "0"};

inline constexpr TextPref smartConnectRegisterId{"smartConnectApiUUid", "1"};
inline constexpr TextPref walletMerchant{"PIN_MERCHANT"};

/// The journal's attempt that the "PAYMENT_STATUS" preferences describe.
inline constexpr TextPref paymentAttemptId{"PAYMENT_ATTEMPT_ID"};

inline constexpr BoolPref alertOnDeclinedPayments{"ALERT_ON_DECLINED_PAYMENTS"};
inline constexpr BoolPref drawerOnCardPayment{"checkDrawerOnEftPosPayment"};
inline constexpr BoolPref stayOnOrder{"STAY_ON_ORDER"};

} // namespace vanu::prefs
