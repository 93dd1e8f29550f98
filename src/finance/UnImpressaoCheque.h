#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <optional>

// The prints of a cheque movement: the face on the bank's sheet (amount in
// figures and in words, payee, place and date), the back (what it pays for)
// and the full-page copy kept in the firm's files. What each print shows is
// worked out here; the layouts in finance/forms only place it.
namespace finance {

// "# 1.234,50 #": the amount between the two marks that keep it from being
// changed by hand.
QString ValorNumericoCheque(platform::Decimal valor);

// The amount in words split over the face's two lines: the first holds up
// to `a` characters after "(", closed by ") " when the words end there, then
// filled with "X-"; the second holds the rest (up to `b` characters) closed
// by ") " and filled, or only the fill.
struct LinhasExtenso {
    QString primeira, segunda;
};
LinhasExtenso LinhasExtensoCheque(const QString& palavras, int a, int b);

// The line widths of a cheque form: 0 and 1 (single sheet) 55 and 70,
// 2 (continuous form) 63 and 70; none for any other form.
struct LargurasCheque {
    int a = 0, b = 0;
};
std::optional<LargurasCheque> LargurasModeloCheque(int modelo);

// What the prints take from the movement's account: bank, agency and
// account with their check digits, the bank's name, the cheque form, the
// margins in millimetres (0 when empty) and the holder's billing city.
struct ContaCheque {
    bool existe = false;
    QString nmConta, cdBanco, dvBanco, cdAgencia, dvAgencia, cdConta, dvConta, nmBanco, cidadeTitular;
    int modelo = 0;
    int margemSuperior = 0, margemEsquerda = 0;
};
ContaCheque contaCheque(platform::db::Transaction& tr, int conta);

// A person's full name; empty when there is none with that key.
QString nomePessoaCheque(platform::db::Transaction& tr, int idPessoa);

// The movement as the prints see it.
struct MovimentoCheque {
    QString numero;
    platform::Decimal valor;
    QDate data;
    QString historico, observacao;
    int conta = 0;
    int favorecido = 0;
};

// Why a print cannot start, or empty. Every print needs the cheque number;
// the face also needs the holder's city, a cheque form it knows and an
// amount its words can say (below 1.000.000,00).
enum class PecaCheque { Frente, Verso, Copia };
QString RecusaImpressaoCheque(PecaCheque peca, const MovimentoCheque& m, const ContaCheque& c);

// The texts of the face.
struct FrenteCheque {
    QString valor, linha1, linha2, favorecido, cidade, dia, mes, ano;
};
FrenteCheque MontaFrenteCheque(const MovimentoCheque& m, const ContaCheque& c, const QString& favorecido);

// The copy's two lines of words, 70 characters each, without parentheses.
LinhasExtenso ExtensoCopiaCheque(platform::Decimal valor);

}  // namespace finance
