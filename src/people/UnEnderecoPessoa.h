#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <vector>

// Addresses of a person: the postal-code service (lookup by CEP and search
// of the CEPs of a street), the municipalities database that completes the
// IBGE code, the counters of the people register's panel, the employee
// restriction and the delete of an address with the documents that use it.
//
// The postal-code service's base address is the setting "ViaCEP/EnderecoBase"
// of the program ini (https, or http to 127.0.0.1); without it a lookup asks
// nothing and says where the setting goes (AvisoCEPNaoConfigurado).

namespace people {

// Overall time a request to the postal-code service may take (60 s unless a
// test shortens it).
void setPostalCodeTimeout(int seconds);

// What one CEP lookup carries from the service to the record.
struct RetornoCEP {
    enum class Situacao {
        Encontrado,     // the service knows the CEP (a city came back)
        NaoEncontrado,  // it answered, without a city
        SemRetorno,     // no answer, an error status, not an object, a key missing
        NaoConfigurado, // no service set: nothing was asked
    };
    Situacao situacao = Situacao::SemRetorno;
    QString cidade;      // at most 200 characters
    QString logradouro;  // 255
    QString bairro;      // 150
    QString uf;          // 3
    QString ibge;        // 8
};

// The second attachment to the municipalities database ("tab_municipio").
// Its location, user and password are settings ("MunicipiosIBGE/Banco",
// "MunicipiosIBGE/Usuario", "MunicipiosIBGE/Senha"); nothing is built in.
// A local file is opened by the embedded engine (SYSDBA when no user is
// set); a database on a server needs its user, and SYSDBA is refused there. Connected on demand; unconfigured or unreachable, it
// stays unconnected and the lookup goes without it.
class BancoMunicipios {
public:
    BancoMunicipios();
    ~BancoMunicipios();
    // Connects when configured; a failure is told once and leaves it
    // unconnected. True when connected.
    bool conecta();
    bool conectado() const;
    // IBGE code of the city and state (empty when not listed or unconnected).
    QString codigoMunicipio(const QString& cidade, const QString& uf);
    // The code of the municipality whose upper-case name is `nome` in the
    // state (values bound; empty when none or unconnected).
    QString codigoPorNome(const QString& nome, const QString& uf);
    // True when no municipalities database is configured, or the configured
    // file (a local path) does not exist.
    static bool arquivoAusente();
    // The municipalities of a state (every state for an empty one) by
    // state and name: IBGE code, name and state. Empty when unconnected.
    std::vector<std::array<QString, 3>> municipios(const QString& uf);

private:
    std::unique_ptr<platform::db::Database> db_;
    std::unique_ptr<platform::db::Transaction> ts_;
    bool tentou_ = false;
};

// White space outside double-quoted strings removed (a quote switches in and
// out; escaped quotes are not recognised).
QString RemoveEspacosForaDeAspas(const QString& texto);
// Plain ASCII: an accented Latin letter becomes its base letter, any other
// character beyond ASCII becomes "?".
QString ReduzParaASCII(const QString& texto);
// What the CEP search keeps of a typed city or street: accents folded, then
// only spaces, digits and the letters A-Z / a-z.
QString MantemLetrasDigitos(const QString& texto);

// Whether a postal-code service is set (its base address in the settings).
bool ServicoCEPConfigurado();
// What a lookup or search says when no service is set: that it is not, and
// where its address goes.
QString AvisoCEPNaoConfigurado();

// Asks the service for the CEP (8 digits). Shows "A pesquisa do CEP não teve
// um retorno. ..." when the service did not answer, and
// AvisoCEPNaoConfigurado when none is set.
RetornoCEP ConsultaCEP(const QString& cep);

// Fills the current address of `enderecos` from the CEP: street and
// district, and ID_CIDADE from the city and state (both registered when
// missing, committed at once). The IBGE code missing from the answer comes
// from `municipios` when given and connected. A browsing dataset is put into
// edit (insert when it holds no rows) before anything is written, found or
// not. Not found: "CEP não encontrado!", street, district and city emptied,
// and false. With no service set the record is left as it is (false).
bool LocalizaCEPEndereco(platform::db::DataSet& enderecos, const QString& cep, BancoMunicipios* municipios);

// One row of the CEP search by street.
struct LinhaCEP {
    QString cidade;
    QString logradouro;
    QString complemento;
    QString bairro;
    QString cep;  // as the service writes it (digits with a hyphen)
    bool operator==(const LinhaCEP&) const = default;
};

struct ResultadoPesquisaCEP {
    QList<LinhaCEP> linhas;  // sorted by city, street, complement, district
    bool falhou = false;     // the service did not answer as expected
};

// Searches the CEPs of a street in a city of a state. The warnings of the
// search are shown here (nothing found, too wide, no answer); the rows read
// before a failure are kept.
ResultadoPesquisaCEP PesquisaCEPPorLogradouro(const QString& uf, const QString& cidade, const QString& logradouro);
// Stable sort by city, then street, complement and district, each compared
// by character codes.
void OrdenaLinhasCEP(QList<LinhaCEP>& linhas);

// The counters of the people register's panel.
int ContaContatosPessoa(int idPessoa);
int ContaEnderecosPessoa(int idPessoa);
// The person's first address (by key), 0 when it has none.
int PrimeiroEnderecoPessoa(platform::db::Transaction& tr, int idPessoa);

// An employee's contacts, addresses and documents are hidden from users
// outside the personnel department.
bool OcultaDadosFuncionario(bool usuarioRH, const QString& ctFuncionario);

// Deletes an address on the main connection's IBTransaction, committed.
// Refused (with a message, false) while issued commercial
// operations use it, or while open ones use it and the person has no other
// address of that kind; otherwise the open operations are moved to the
// person's other address of the same kind (billing or delivery) and the
// address goes, all in one unit of work: a failure undoes every step and
// propagates.
bool ExcluiEnderecoPessoa(int idEndereco);

}  // namespace people
