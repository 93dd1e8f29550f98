#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QIODevice>
#include <QString>
#include <optional>
#include <vector>

// The bank statement in OFX, SGML 1.x or XML 2.x: the statement's bank,
// account, period and balances and its transactions. The markup is read as
// tags and text wherever the lines break (a tag a line, several, the whole
// file on one); tags are matched without regard to case and indentation,
// the elements of a transaction in any order; SGML leaves out end tags, XML
// writes them. Amounts become exact Decimals whether written with a decimal
// point or a comma; the text is UTF-8 after a byte-order mark or when the
// header declares it (encoding="UTF-8", ENCODING:UTF-8), Windows-1252
// otherwise; character references (&amp; &lt; &#233; ...) are decoded;
// comments, declarations and processing instructions are left out. A file
// larger than kTamanhoMaximoArquivo or a text longer than
// kTamanhoMaximoLinha is refused, so memory stays bounded.

namespace banking {

struct ItemOFX {
    QString MovType;           // TRNTYPE (CREDIT, DEBIT ...)
    QDate MovDate;             // date part of DTPOSTED
    platform::Decimal Value;   // TRNAMT, negative for a debit
    QString ID;                // FITID
    QString Document;          // CHECKNUM, else CHKNUM
    QString Desc;              // MEMO
    int linha = 0;             // the line of its <STMTTRN>
};

class LeitorOFX {
public:
    static constexpr qint64 kTamanhoMaximoArquivo = 64LL * 1024 * 1024;
    static constexpr qint64 kTamanhoMaximoLinha = 64 * 1024;

    QString OFXFile;  // the path Process reads

    // Reads OFXFile: false when the file does not exist or holds no <OFX>.
    // A statement that cannot be read (a file or text over its limit, a
    // transaction without its amount or with a date or amount that is not
    // one, amounts whose sum does not fit, a statement cut before its end,
    // a second statement in the same file) is refused naming the line.
    bool Process();
    bool Process(QIODevice& origem);

    int BankID = 0;           // BANKID as a number, 0 when absent or not one
    QString AccountID;        // ACCTID
    QString AccountType;      // ACCTTYPE
    platform::Decimal InitialBalance;  // FinalBalance minus the sum of the amounts
    platform::Decimal FinalBalance;    // <LEDGER>, else LEDGERBAL's BALAMT, else 0
    QString DtStart, DtEnd;   // the first DTSTART, DTEND as written

    int Count() const { return int(itens_.size()); }
    const ItemOFX& Get(int indice) const { return itens_.at(size_t(indice)); }
    const std::vector<ItemOFX>& itens() const { return itens_; }

private:
    std::vector<ItemOFX> itens_;
};

// The value of a tag's line: the text after the line's first ">" up to the
// tag's closing tag, comments left out.
QString LeValorTagOFX(const QString& linha, const QString& tag);
// An amount written "1234.56", "1234,56" or "-1.234,56" as an exact value;
// nothing when it is not one.
std::optional<platform::Decimal> ValorOFX(const QString& texto);

}  // namespace banking
