#pragma once
// A value with its value at the previous step, for change and rising- or
// falling-edge tests between model steps; on a boolean or on an integer.
#include <cstdint>

class KW_Remember
{
public:
    KW_Remember();

    void SetInt(std::int32_t n);
    void SetInt(long n);
    void Increment();
    void Add(std::int32_t n);
    void SetBool(bool b);
    bool AssignBool(const KW_Remember& other);

    std::int32_t GetInt() const { return m_int; }
    bool GetBool() const { return m_bool; }

    bool HasChanged() const;
    void Remember();
    bool ChangedAndRemember();
    bool IsRisingEdge(bool remember);
    bool IsFallingEdge(bool remember);
    bool RisingEdge() { return IsRisingEdge(true); }
    bool CheckRisingEdge() { return IsRisingEdge(true); }
    bool CheckFallingEdge() { return IsFallingEdge(true); }
    std::int32_t Delta() const;
    void GetEdges(bool& rising, bool& falling);
    bool IsTrue() const { return m_integerMode ? true : m_bool; }
    bool IsFalse() const { return m_integerMode ? false : !m_bool; }
    bool IsIntegerMode() const { return m_integerMode; }

    static void RegisterVersion();

private:
    bool m_integerMode;
    bool m_bool;
    bool m_previousBool;
    std::int32_t m_int;
    std::int32_t m_previousInt;
};
