#pragma once

#include "printing/forms/UnLayoutComposto.h"

#include <QStringList>
#include <memory>

// The service orders for equipment brought in for repair: OS1 on the
// pre-printed form (220 x 300,5 mm, one block per equipment line), OS2 as
// two A4 copies of three reports in one document (OS2, the parts OS2_3
// when there are items, the closing OS2_2), OS3 on the pre-printed A4
// sheet with two copies and the receipt area between them.
namespace printing::forms {

class TfrmImpressaoOS1 : public ParteLayout {
public:
    TfrmImpressaoOS1();
    // `margemSuperior`: the model's top margin in millimetres (0: the
    // layout's own 10 mm).
    void Abre(int idNfComercio, int margemSuperior);
    platform::db::Rows IBQ_Comercio;
    platform::db::Rows IBQ_Itens;
    bool controle = false;
};

// The reported defect over the four complaint lines of the form: at most
// 140, 140, 140 and 100 characters, broken between words (a word longer
// than a line is cut), accents removed and line breaks made blanks.
QStringList LinhasReclamacaoOS1(const QString& defeito);

class TfrmImpressaoOS2 : public ParteLayout {
public:
    TfrmImpressaoOS2();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Comercio;
};

class TfrmImpressaoOS2_3 : public ParteLayout {
public:
    TfrmImpressaoOS2_3();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Comercio;
};

class TfrmImpressaoOS2_2 : public ParteLayout {
public:
    TfrmImpressaoOS2_2();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Comercio;
    // The copy being printed: 1 the first (with the final text), 2 the second.
    int cont = 1;
};

// OS2's parts and the order the composite prints them in: OS2, OS2_3 (only
// with items), OS2_2, and again for the second copy.
struct ComposicaoOS2 {
    PartesLayout partes;
    std::vector<platform::report::Report*> ordem;
    QStringList nomes;  // the parts' names in that order
};
ComposicaoOS2 MontaOS2(int idNfComercio);

class TqrOS3 : public ParteLayout {
public:
    TqrOS3();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_NF_COMERCIO;
};

// The defects memo of OS3: each equipment line's reported defect on a line
// of its own, after a blank.
QString DefeitosOS3(int idNfComercio);

PartesLayout PartesOS1(int idNfComercio);
PartesLayout PartesOS3(int idNfComercio);
bool ImprimeOS1();
bool ImprimeOS2();
bool ImprimeOS3();

}  // namespace printing::forms
