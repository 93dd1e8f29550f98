#pragma once

#include "data/UnDmDezeridi.h"

#include <QString>
#include <functional>

// The rules of the operation-type datasets of DmDezeridi: the defaults of a
// new type, the checks of its save in order (unique description, existing
// class, special kinds against the stock direction, CFOPs against the NF-e
// purpose, storage, government, accounting, SPED registers, departments,
// field-service integration, financial motive), the header and footer images of a new
// type and the department warning after it is saved; the operation kinds
// and the two conversion tables of suppliers' documents; and the check of a
// list of operation-type codes the fiscal rules use.

namespace commercial {

// What the rules ask of the operation-type register while it is open;
// without a screen the row stands for its controls.
class TelaNaturezaOperacao {
public:
    virtual ~TelaNaturezaOperacao() = default;
    // Whether the financial motive combo and the print-model combo show a
    // text; unset, whether the row holds a motive or a print model.
    virtual bool mostraMotivoFinanceiro(const platform::db::DataSet& ds);
    virtual bool mostraModeloImpressao(const platform::db::DataSet& ds);
    virtual void mostraDadosGerais() {}                        // pc to "&1. Dados Gerais"
    virtual void mostraContabilidade() {}                      // "&2. Ações", "2F. Contabilidade"
    virtual void mostraFinanceiro() {}                         // "&2. Ações", "2C. Financeiro", motive focused
    virtual void mostraImagens(const QString& /*cabecalho*/, const QString& /*rodape*/) {}  // empty: cleared
};
void setTelaNaturezaOperacao(TelaNaturezaOperacao* tela);

// The folder of the header and footer images of operation types, the one
// the prints read: "Imagens" in the shared data folder (the folder of the
// server ini), as it exists whatever its case; empty while that ini is
// unknown.
QString pastaImagensNatureza();

// True when every code of the list exists as an operation type's internal
// code. The list's first character is dropped and the rest is cut at each
// ";" (a final ";" adds no code); each code, trimmed, is looked up. At the
// first code without a type (an empty one included) warns and answers false.
bool FValidarNatOperacoes(const QString& lista);

// The refusal of a type saved with a class that does not exist.
inline const QString kClasseOperacaoInexistente =
    QStringLiteral("A Classe de Operação escolhida não está cadastrada. Escolha outra classe na aba 1A. Cadastro Base.");

// Attaches the rules to IBQ_Nat_Operacao, IBQ_Fix_TP_Operacao,
// IBQ_Conversao_Natureza and IBQ_Converte_Cfop.
void InstalaRegrasNatureza(TDmDezeridi& dm);

}  // namespace commercial
