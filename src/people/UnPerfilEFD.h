#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>

// The fiscal-book profile of an own company (one CAD_PESSOA_EFD row each)
// and the installation's layout versions (TAB_PARAMETRO). The dialog reads
// a PerfilEFD, the user edits it, and GravaPerfilEFD writes every value as
// a parameter: the company's first save creates its row with all of them.

namespace people {

struct PerfilEFD {
    QString perfil = QStringLiteral("A");  // "A", "B" or "C"
    int atividade = 0;                     // 0 to 4, or 9
    int idContabilista = 0;                // 0: none
    int idEscritorio = 0;
    QString codigoContabilInventario;      // up to 20
    bool blocoK = false;
    bool blocoH = false;
    std::optional<int> naturezaPJ;         // 0, 1, 2
    std::optional<int> incidenciaTributaria;  // 1, 2, 3
    std::optional<int> apropriacaoCreditos;   // 0, 1, 2
    std::optional<int> tipoContribuicao;      // 1, 2
    std::optional<int> regimeCumulativo;      // 1, 2, 9
    QString codigoReceitaPrevidencia;         // digits, up to 6
    std::optional<int> incidenciaPrevidencia;  // 0, 1, 2
    platform::Decimal receitaTotal;
    platform::Decimal receitaAtividade;
    platform::Decimal receitaDemais;
    int campoM200 = 0;  // 0: none
    QString receitaPIS;
    int contribuicaoSocialPIS = 0;
    int campoM600 = 0;
    QString receitaCOFINS;
    int contribuicaoSocialCOFINS = 0;
};

struct VersoesEFD {
    int versaoFiscal = 0;          // 0: none
    int versaoContribuicoes = 0;
    QDate alteracaoPlanoContas;    // invalid: none
};

// The person who answers for the company's Sintegra files
// (cad_pessoa.nm_pessoa_sintegra, ds_fone_sintegra).
struct ResponsavelSintegra {
    QString nome;
    QString fone;
};
ResponsavelSintegra CarregaResponsavelSintegra(int idNossaEmpresa);

// The company's profile; a company without a row reads the defaults.
PerfilEFD CarregaPerfilEFD(int idNossaEmpresa);
VersoesEFD CarregaVersoesEFD();
// Updates the company's row, or creates it (key: largest plus one) with
// every value; then sets the versions on the parameters. Commits IBT_Gen.
// With `responsavel`, the company's Sintegra person goes in the same unit of
// work (the dialog opened away from the people register types it there).
void GravaPerfilEFD(int idNossaEmpresa, const PerfilEFD& perfil, const VersoesEFD& versoes,
                    const std::optional<ResponsavelSintegra>& responsavel = std::nullopt);

}  // namespace people
